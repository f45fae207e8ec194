// The SPED code tables of utility invoices and the fiscal document models, with their rows.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos1407.h"

using namespace Qt::StringLiterals;
using namespace Passos1407;

namespace {
struct TLinhaSped
{
    const char16_t *codigo;
    const char16_t *descricao;
};

struct TTabelaSped
{
    const char16_t *tabela;
    const char16_t *chave; ///< CODIGO, or MODELO for the document models
    const char16_t *dominioChave;
    const char16_t *dominioDescricao;
    std::initializer_list<TLinhaSped> linhas;
};

// The codes of the SPED fiscal file's tables, as the tax authority publishes them.
const TTabelaSped g_tabelasSped[] = {
    {u"SPEDAGUACCONSUMO",
     u"CODIGO",
     u"VARCHAR2",
     u"VARCHAR100",
     {{u"00", u"Documentos de consumo residencial até R$ 50,00"},
      {u"01", u"Documentos de consumo residencial de R$ 50,01 a R$ 100,00"},
      {u"02", u"Documentos de consumo residencial de R$ 100,01 a R$ 200,00"},
      {u"03", u"Documentos de consumo residencial de R$ 200,01 a R$ 300,00"},
      {u"04", u"Documentos de consumo residencial de R$ 300,01 a R$ 400,00"},
      {u"05", u"Documentos de consumo residencial de R$ 400,01 a R$ 500,00"},
      {u"06", u"Documentos de consumo residencial de R$ 500,01 a R$ 1000,00"},
      {u"07", u"Documentos de consumo residencial acima de R$ 1.000,01"},
      {u"20", u"Documentos de consumo comercial/industrial até R$ 50,00"},
      {u"21", u"Documentos de consumo comercial/industrial de R$ 50,01 a R$ 100,00"},
      {u"22", u"Documentos de consumo comercial/industrial de R$ 100,01 a R$ 200,00"},
      {u"23", u"Documentos de consumo comercial/industrial de R$ 200,01 a R$ 300,00"},
      {u"24", u"Documentos de consumo comercial/industrial de R$ 300,01 a R$ 400,00"},
      {u"25", u"Documentos de consumo comercial/industrial de R$ 400,01 a R$ 500,00"},
      {u"26", u"Documentos de consumo comercial/industrial de R$ 500,01 a R$ 1.000,00"},
      {u"27", u"Documento fiscal de consumo comercial/industrial acima de R$ 1.000,01"},
      {u"80", u"Documentos de consumo de órgão público"},
      {u"90", u"Documentos de outros tipos de consumo até R$ 50,00"},
      {u"91", u"Documentos de outros tipos de consumo de R$ 50,01 a R$ 100,00"},
      {u"92", u"Documentos de outros tipos de consumo de R$ 100,01 a R$ 200,00"},
      {u"93", u"Documentos de outros tipos de consumo de R$ 200,01 a R$ 300,00"},
      {u"94", u"Documentos de outros tipos de consumo de R$ 300,01 a R$ 400,00"},
      {u"95", u"Documentos de outros tipos de consumo de R$ 400,01 a R$ 500,00"},
      {u"96", u"Documentos de outros tipos de consumo de R$ 500,01 a R$ 1.000,00"},
      {u"97", u"Documentos de outros tipos de consumo acima de R$ 1.000,01"},
      {u"99", u"Documento fiscal emitido"}}},
    {u"SPEDCOMUNITPASSINANTE",
     u"CODIGO",
     u"VARCHAR1",
     u"VARCHAR100",
     {{u"1", u"Comercial/Industrial"},
      {u"2", u"Poder Público"},
      {u"3", u"Residencial/Pessoa física"},
      {u"4", u"Público"},
      {u"5", u"Semi-Público"},
      {u"6", u"Outros"}}},
    {u"SPEDENERGIACCONSUMO",
     u"CODIGO",
     u"VARCHAR2",
     u"VARCHAR100",
     {{u"01", u"Comercial"},
      {u"02", u"Consumo Próprio"},
      {u"03", u"Iluminação Pública"},
      {u"04", u"Industrial"},
      {u"05", u"Poder Público"},
      {u"06", u"Residencial"},
      {u"07", u"Rural"},
      {u"08", u"Serviço Público"}}},
    {u"SPEDENERGIAGTENSAO",
     u"CODIGO",
     u"VARCHAR2",
     u"VARCHAR100",
     {{u"01", u"A1 - Alta Tensão (230kV ou mais)"},
      {u"02", u"A2 - Alta Tensão (88 a 138kV)"},
      {u"03", u"A3 - Alta Tensão (69kV)"},
      {u"04", u"A3a - Alta Tensão (30kV a 44kV)"},
      {u"05", u"A4 - Alta Tensão (2,3kV a 25kV)"},
      {u"06", u"AS - Alta Tensão Subterrâneo 06"},
      {u"07", u"B1 - Residencial 07"},
      {u"08", u"B1 - Residencial Baixa Renda 08"},
      {u"09", u"B2 - Rural 09"},
      {u"10", u"B2 - Cooperativa de Eletrificação Rural"},
      {u"11", u"B2 - Serviço Público de Irrigação"},
      {u"12", u"B3 - Demais Classes"},
      {u"13", u"B4a - Iluminação Pública - rede de distribuição"},
      {u"14", u"B4b - Iluminação Pública - bulbo de lâmpada"}}},
    {u"SPEDENERGIATPLIGACAO",
     u"CODIGO",
     u"VARCHAR1",
     u"VARCHAR100",
     {{u"1", u"Monofásico"}, {u"2", u"Bifásico"}, {u"3", u"Trifásico"}}},
    {u"MODELOSNF",
     u"MODELO",
     u"VARCHAR2",
     u"VARCHAR60",
     {{u"01", u"Nota Fiscal"},
      {u"1B", u"Nota Fiscal Avulsa"},
      {u"02", u"Nota Fiscal de Venda a Consumidor"},
      {u"2D", u"Cupom Fiscal emitido por ECF"},
      {u"2E", u"Bilhete de Passagem emitido por ECF"},
      {u"04", u"Nota Fiscal de Produtor"},
      {u"06", u"Nota Fiscal/Conta de Energia Elétrica"},
      {u"07", u"Nota Fiscal de Serviço de Transporte"},
      {u"08", u"Conhecimento de Transporte Rodoviário de Cargas"},
      {u"8B", u"Conhecimento de Transporte de Cargas Avulso"},
      {u"09", u"Conhecimento de Transporte Aquaviário de Cargas"},
      {u"10", u"Conhecimento Aéreo"},
      {u"11", u"Conhecimento de Transporte Ferroviário de Cargas"},
      {u"13", u"Bilhete de Passagem Rodoviário"},
      {u"14", u"Bilhete de Passagem Aquaviário"},
      {u"15", u"Bilhete de Passagem e Nota de Bagagem"},
      {u"17", u"Despacho de Transporte"},
      {u"16", u"Bilhete de Passagem Ferroviário"},
      {u"18", u"Resumo de Movimento Diário"},
      {u"20", u"Ordem de Coleta de Cargas"},
      {u"21", u"Nota Fiscal de Serviço de Comunicação"},
      {u"22", u"Nota Fiscal de Serviço de Telecomunicação"},
      {u"23", u"GNRE"},
      {u"24", u"Autorização de Carregamento e Transporte"},
      {u"25", u"Manifesto de Carga"},
      {u"26", u"Conhecimento de Transporte Multimodal de Cargas"},
      {u"27", u"Nota Fiscal/Conta de Fornecimento de Água Canalizada"},
      {u"28", u"Nota Fiscal/Conta de Fornecimento de Gás Canalizado"},
      {u"29", u"Manifesto de Vôo"},
      {u"30", u"Bilhete/Recibo do Passageiro"},
      {u"55", u"Nota Fiscal Eletrônica"}}},
};
} // namespace

void TAtualizaBaseDados::PCriaTabelasSped()
{
    for (const TTabelaSped &t : g_tabelasSped) {
        const QString tabela = QString::fromUtf16(t.tabela);
        const QString chave = QString::fromUtf16(t.chave);
        fbAtualizaCampo(tabela, chave, QString::fromUtf16(t.dominioChave), u"NOT NULL"_s, {});
        fbAtualizaCampo(tabela, u"DESCRICAO"_s, QString::fromUtf16(t.dominioDescricao), {}, {});
        PGaranteChavePrimaria(tabela, u"PK_"_s + tabela, chave);
    }
    for (const TTabelaSped &t : g_tabelasSped) {
        const QString tabela = QString::fromUtf16(t.tabela);
        const QString chave = QString::fromUtf16(t.chave);
        const QString rotina = chave == u"MODELO"_s ? u"PIncluiModelosNf"_s : u"PIncluiRegSped"_s;
        for (const TLinhaSped &linha : t.linhas) {
            const QString codigo = QString::fromUtf16(linha.codigo);
            // A code already present keeps its description, which a user may have changed.
            if (VerificaExistencia(chave, tabela, 10, codigo))
                continue;
            try {
                TEscopoTransacao transacao(vConexao);
                TQueryBdeDbExpress qry(vConexao);
                qry.SQL(u"INSERT INTO "_s + tabela + u" ("_s + chave
                        + u", DESCRICAO) VALUES (:CODIGO, :DESCRICAO)"_s);
                qry.ParamByName(u"CODIGO"_s).AsString(codigo);
                qry.ParamByName(u"DESCRICAO"_s).AsString(QString::fromUtf16(linha.descricao));
                qry.ExecSql();
                transacao.Confirma();
            } catch (const std::exception &e) {
                const QString erro = mensagemDe(e);
                if (!erro.contains(u"violation of PRIMARY"_s))
                    RegistraErro(u"pAtualizaScript1504/"_s + rotina + u" TAB: "_s + tabela,
                                 u"Exceção: "_s + erro);
            }
        }
    }
}
