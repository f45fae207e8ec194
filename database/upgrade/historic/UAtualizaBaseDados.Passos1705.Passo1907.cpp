// Step 19.07 of the historic upgrader: CT-e links of goods receipt, card-acquirer return
// reasons, serial numbers of 30 characters, export declarations, the CSOSN and IPI code tables,
// the web services of Rio Grande do Sul and its virtual authorisers, the SPED block K tables,
// the purchase-order triggers and the CEST table.
#include "database/upgrade/historic/UAtualizaBaseDados.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/TCondicao.h"
#include "core/session/USessao.h"
#include "database/procedures/UProceduresBanco.h"
#include "database/upgrade/historic/UAtualizaBaseDados.Passos2002.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using TFormaPasso1907 = TAtualizaBaseDados::TFormaErro;

struct TCodigo
{
    const char16_t *Codigo;
    const char16_t *Descricao;
};

// Other modules read these reasons by id from the acquirers' return files.
constexpr TCodigo g_motivos[] = {
    {u"1", u"Parcela de contas a receber não localizada na base de dados."},
    {u"2", u"Foi encontrado o código de autorização em mais de uma parcela de contas a receber "
           u"na base de dados."},
    {u"3", u"A parcela de contas a receber deste código de autorização já foi liquidada "
           u"anteriormente."},
    {u"4", u"Valor do crédito superior ao valor da parcela de contas a receber."},
    {u"5", u"Valor do crédito inferior ao valor da parcela de contas a receber."},
    {u"6", u"A parcela se encontra parcialmente liquidada na base de dados."},
    {u"7", u"A parcela se encontra protestada na base de dados."},
    {u"8", u"Aguardando data de vencimento para efetivar a liquidação."},
    {u"9", u"O contrato deste lançamento não está cadastrado."},
    {u"10", u"Movimento processado anteriormente."},
    {u"11", u"Existe parcela de contas a receber já liquidada para este movimento."},
    {u"12", u"Divergência de valor encontrada entre as informações da operadora e o total das "
            u"parcelas de contas a receber."},
    {u"13", u"Quantidade de parcelas encontradas é diferente da quantidade de parcelas enviada "
            u"pela operadora."},
    {u"-1", u"Erro de processamento."},
    {u"0", u""},
    {u"14", u"[Processado] Liquidado."},
    {u"15", u"Finalizado - Liquidação efetuada manualmente."},
    {u"16", u"Finalizado - Contas a receber não localizado."},
};

constexpr TCodigo g_csosnPasso1907[] = {
    {u"101", u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"},
    {u"102", u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO"},
    {u"103", u"ISENCAO DO ICMS NO SIMPLES NACIONAL PARA FAIXA DE RECEITA BRUTA"},
    {u"201", u"TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
    {u"202", u"TRIBUTADA PELO SIMPLES NACIONAL SEM PERMISSAO DE CREDITO E COBRANCA ICMS POR ST"},
    {u"203", u"ISENCAO ICMS NO SIMPLES PARA FAIXA DE RECEITA BRUTA E COBRANCA ICMS POR ST"},
    {u"300", u"IMUNE"},
    {u"400", u"NAO TRIBUTADA PELO SIMPLES NACIONAL"},
    {u"500", u"ICMS COBRADO ANTERIORMENTE POR ST (SUBSTITUIDO) OU POR ANTECIPACAO"},
    {u"900", u"OUTROS"},
};

constexpr TCodigo g_cstIpi[] = {
    {u"00", u"ENTRADA COM RECUPERACAO DE CREDITO"},
    {u"01", u"ENTRADA TRIBUTADA COM ALIQUOTA ZERO"},
    {u"02", u"ENTRADA ISENTA"},
    {u"03", u"ENTRADA NAO-TRIBUTADA"},
    {u"04", u"ENTRADA IMUNE"},
    {u"05", u"ENTRADA COM SUSPENSAO"},
    {u"49", u"OUTRAS ENTRADAS"},
    {u"50", u"SAIDA TRIBUTADA"},
    {u"51", u"SAIDA TRIBUTADA COM ALIQUOTA ZERO"},
    {u"52", u"SAIDA ISENTA"},
    {u"53", u"SAIDA NAO-TRIBUTADA"},
    {u"54", u"SAIDA IMUNE"},
    {u"55", u"SAIDA COM SUSPENSAO"},
    {u"99", u"OUTRAS SAIDAS"},
};

/// A failure of a code-table routine, raised again with the routine's own text and the cause.
[[noreturn]] void relanca(const QString &pTexto, const std::exception &e)
{
    throw EBase(pTexto + u"\n"_s + mensagemDe(e) + u"\n"_s + Passos2002::nomeDaClasse(e));
}

/// The serial-number columns that become 30 characters wide, with the key each one is part of.
struct TSerie
{
    const char16_t *Tabela;
    const char16_t *Dominio;
    const char16_t *Chave;
    const char16_t *Campos;
};

constexpr TSerie g_series[] = {
    {u"CONTSER", u"CHAR30", u"PK_CONTSER",
     u"NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE"},
    {u"CTPERMU", u"VARCHAR30", u"PK_CTPERMU",
     u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPRODNOVO, CODPRODUSADO, NUMSERIE"},
    {u"INVENTASERIE", u"VARCHAR30", u"PK_INVENTASERIE", u"CODEMPRESA, DATAINV, CODPROD, NUMSERIE"},
    {u"MVUSOSERIAL", u"VARCHAR30", u"PK_MVUSOSERIAL",
     u"CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE"},
    {u"PEDIDOI", u"VARCHAR30", u"PK_PEDIDOI",
     u"CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, NUMSERIE, CONTRATO, SEQUENCIA"},
    {u"SERIALBLOQ", u"CHAR30", u"PK_SERIALBLOQ", u"CODPROD, NUMSERIE"},
    {u"VENDPDV", u"VARCHAR30", nullptr, nullptr},
};

/// Serial numbers of 30 characters. A key holding NUMSERIE is dropped only where the column is
/// still narrower, and made again at once: a database whose key is missing or named otherwise,
/// or that a run stopped halfway, is brought to the same end.
void tamanhoNumSerie(TAtualizaBaseDados &a)
{
    for (const TSerie &s : g_series) {
        const QString tabela = QString::fromUtf16(s.Tabela);
        const int tamanho = a.TamanhoDeclarado(tabela, u"NUMSERIE"_s);
        if (tamanho > 0 && tamanho < 30 && s.Chave) {
            const QString atual = a.RetornaNomeChavePrimaria(tabela).trimmed();
            if (!atual.isEmpty())
                a.ExecutaSQL(u"ALTER TABLE "_s + tabela + u" DROP CONSTRAINT "_s + atual,
                             u"Script 19.07: DROP "_s + atual, false);
        }
        a.AplicaEstrutura(tabela + u": NUMSERIE "_s + QString::fromUtf16(s.Dominio));
        // A table an older release made with fewer columns waits for the step that adds them.
        const QStringList campos =
            QString::fromUtf16(s.Campos ? s.Campos : u"").split(u',', Qt::SkipEmptyParts);
        const bool temOsCampos = std::all_of(campos.begin(), campos.end(), [&](const QString &c) {
            return a.VerificaExistencia(c.trimmed(), tabela, 2);
        });
        if (s.Chave && temOsCampos)
            a.AplicaEstrutura(u"key "_s + QString::fromUtf16(s.Chave) + u" on "_s + tabela + u" ("_s
                              + QString::fromUtf16(s.Campos) + u")"_s);
    }
}

/// Base type code of a column in the catalogue (14 CHAR, 35 TIMESTAMP ...); 0 when missing.
int tipoBase(TAtualizaBaseDados &a, const QString &pTabela, const QString &pCampo)
{
    TQueryBdeDbExpress qry(a.vConexao);
    qry.SQL(u"SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
            u"F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = :TABELA AND "
            u"R.RDB$FIELD_NAME = :CAMPO"_s);
    qry.ParamByName(u"TABELA"_s).AsString(pTabela);
    qry.ParamByName(u"CAMPO"_s).AsString(pCampo);
    qry.Open();
    return qry.IsEmpty() ? 0 : qry.Fields(0).AsInteger();
}

constexpr int g_tipoChar = 14;
constexpr int g_tipoTimestamp = 35;

/// Replaces column pCampo by a new one of pDominio whose values come from pValor (an expression
/// over the old column, renamed pCampo_ANTERIOR meanwhile): the engine changes neither a text
/// into a number nor a date into a short text in place. A run stopped halfway finds the old
/// column under its waiting name and goes on from there.
void trocaTipo(TAtualizaBaseDados &a, const QString &pTabela, const QString &pCampo,
               const QString &pDominio, const QString &pValor)
{
    const QString espera = pCampo + u"_ANTERIOR"_s;
    if (!a.VerificaExistencia(espera, pTabela, 2))
        a.ExecutaSQL(u"ALTER TABLE "_s + pTabela + u" ALTER "_s + pCampo + u" TO "_s + espera,
                     u"Script 19.07: "_s + pTabela + u"."_s + pCampo, false);
    a.AplicaEstrutura(pTabela + u": "_s + pCampo + u" "_s + pDominio);
    a.ExecutaSQL(u"UPDATE "_s + pTabela + u" SET "_s + pCampo + u" = "_s
                     + QString(pValor).replace(u"%1"_s, espera),
                 u"Script 19.07: "_s + pTabela + u"."_s + pCampo, false);
    a.ExcluiCampo(pTabela, espera);
}

void declaracoesDeExportacao(TAtualizaBaseDados &a)
{
    const QString declaracao = u"DECLARACAOEXPORTACAO"_s;
    if (tipoBase(a, declaracao, u"TIPODOC"_s) == g_tipoChar) {
        a.fbExcluiConstraint(u"PK_DECLARACAOEXPORTACAO"_s, declaracao);
        trocaTipo(a, declaracao, u"TIPODOC"_s, u"INTEIRO"_s, u"CAST(TRIM(%1) AS INTEGER)"_s);
    }
    a.AplicaEstrutura(uR"(new table DECLARACAOEXPORTACAO (CODEMPRESA CHAR2 not null,
            TIPODOC INTEIRO not null, NUMDECLARACAO VARCHAR11 not null,
            NUMREGISTRO VARCHAR12 not null, NATEXPORTACAO INTEIRO, DT_AVERBACAO DATA,
            DT_DECLARACAO DATA, DT_REGISTRO DATA, NUMCONHECIMENTO VARCHAR18, TIPOCONHEC INTEIRO,
            DT_CONHEC DATA, ID_DECLARACAO INTEIRO default "0");
        key PK_DECLARACAOEXPORTACAO on DECLARACAOEXPORTACAO
            (CODEMPRESA, TIPODOC, NUMDECLARACAO, NUMREGISTRO))"_s);
    const QString documento = u"DOCUMENTOEXPORTACAO"_s;
    if (tipoBase(a, documento, u"NUMNF"_s) == g_tipoTimestamp) {
        a.fbExcluiConstraint(u"PK_DOCUMENTOEXPORTACAO"_s, documento);
        // A date is no invoice number: the rows keep a blank one, to be typed again.
        trocaTipo(a, documento, u"NUMNF"_s, u"CHAR8"_s, u"''"_s);
    }
    a.AplicaEstrutura(uR"(new table DOCUMENTOEXPORTACAO (ID_DECLARACAO INTEIRO not null,
            CODEMPRESA CHAR2 not null, NUMNF CHAR8 not null, SERIE CHAR3 not null,
            NUMMEMORANDO VARCHAR50);
        key PK_DOCUMENTOEXPORTACAO on DOCUMENTOEXPORTACAO (ID_DECLARACAO, CODEMPRESA, NUMNF, SERIE);
        generator G_DECLARACAO)"_s);
}

/// CHAVENFEORIGEM joins the key of the NF-e item complement, so that one item can carry
/// several origins.
void chaveComplementoItem(TAtualizaBaseDados &a)
{
    const QString tabela = u"COMPLNFEI"_s;
    const QStringList campos{u"CODEMPRESA"_s, u"NUMNF"_s, u"SERIE"_s, u"CODPROD"_s,
                             u"CHAVENFEORIGEM"_s};
    const QString atual = a.RetornaNomeChavePrimaria(tabela).trimmed();
    // A key that holds these columns already (a later form adds the item id) stays.
    if (!atual.isEmpty()
        && TUtilsAtualizaBD::ComparaCamposIndice(a.RetornaListaCamposIndice(atual), campos))
        return;
    if (!atual.isEmpty())
        a.ExecutaSQL(u"ALTER TABLE COMPLNFEI DROP CONSTRAINT "_s + atual,
                     u"Removendo chaves primárias COMPLNFEI"_s, false);
    a.AplicaEstrutura(uR"(COMPLNFEI: CHAVENFEORIGEM VARCHAR50 null;
        key PK_COMPLNFEI on COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CHAVENFEORIGEM))"_s);
}

void textoDoMenu(TAtualizaBaseDados &a, const QString &pOpcao, const QString &pExtenso,
                 const QString &pContexto)
{
    a.ExecutaSQL(u"UPDATE ACESSOS SET EXTENSO = :EXTENSO WHERE SISTEMAC = 'LIV' AND OPCAOMENU = "
                 u":OPCAO"_s,
                 pContexto, false,
                 TCondicao().Valor(u"EXTENSO"_s, pExtenso).Valor(u"OPCAO"_s, pOpcao));
}

void telefones(TAtualizaBaseDados &a)
{
    a.AplicaEstrutura(uR"(FICHACADASTRAL: CELULARCLI VARCHAR15, CELULARDEV VARCHAR15,
            TELEFONECLI VARCHAR15, TELEFONECON VARCHAR15, TELEFONEEMP VARCHAR15,
            TELEFONEREF1 VARCHAR15, TELEFONEREF2 VARCHAR15, TELEFONERESDEV VARCHAR15,
            TELAGENCIACLI VARCHAR15, TELAGENCIADEV VARCHAR15;
        FILIAIS: FONECONTADOR VARCHAR15, FAXCONTADOR VARCHAR15, FAX VARCHAR15;
        CARTCON: TELEFONE VARCHAR15;
        OS_SEGURADORA: TELEFONE VARCHAR15, CELULAR VARCHAR15, FAX VARCHAR15;
        OS_PROPRIEDADE: TELEFONEFILIAL VARCHAR15, FAXFILIAL VARCHAR15)"_s);
}

void tabelaCstIpi(TAtualizaBaseDados &a)
{
    if (a.VerificaExistencia(QString(), u"CST_IPI"_s, 1))
        return;
    a.ExecutaSQL(u"CREATE TABLE CST_IPI (CODCSTIPI VARCHAR(02) NOT NULL, DESCRICAO VARCHAR(40))"_s,
                 u"Script 19.07: Criação da tabela CST_IPI."_s, false);
    a.AplicaEstrutura(u"key PK_CodCstIpi on CST_IPI (CODCSTIPI)"_s);
    a.PAtualizaCST_IPI();
}

// The authorities' published hosts; the step gives only the paths.
constexpr const char16_t *g_hostNFeRS[] = {u"https://nfe-homologacao.sefazrs.rs.gov.br",
                                           u"https://nfe.sefazrs.rs.gov.br"};
constexpr const char16_t *g_hostNFeSVRS[] = {u"https://nfe-homologacao.svrs.rs.gov.br",
                                             u"https://nfe.svrs.rs.gov.br"};
constexpr const char16_t *g_hostNFCeRS[] = {u"https://nfce-homologacao.sefazrs.rs.gov.br",
                                            u"https://nfce.sefazrs.rs.gov.br"};
constexpr const char16_t *g_hostNFCeSVRS[] = {u"https://nfce-homologacao.svrs.rs.gov.br",
                                              u"https://nfce.svrs.rs.gov.br"};

constexpr TCodigo g_caminhosRS[] = {
    {u"1", u"/ws/NfeStatusServico/NfeStatusServico2.asmx"},
    {u"2", u"/ws/NfeAutorizacao/NFeAutorizacao.asmx"},
    {u"3", u"/ws/NfeRetAutorizacao/NFeRetAutorizacao.asmx"},
    {u"4", u"/ws/recepcaoevento/recepcaoevento.asmx"},
    {u"5", u"/ws/nfeinutilizacao/nfeinutilizacao2.asmx"},
    {u"6", u"/ws/NfeConsulta/NfeConsulta2.asmx"},
    {u"8", u"/ws/recepcaoevento/recepcaoevento.asmx"},
};

/// The NF-e and NFC-e services of Rio Grande do Sul and of the virtual authorisers it hosts,
/// homologation ("2") before production ("1"). Each block reports its failure and the step goes
/// on.
void webServicesRS(TAtualizaBaseDados &a)
{
    const auto grava = [&a](bool pNFCe, const QString &pUF, const char16_t *const pHosts[2]) {
        for (int i = 0; i < 2; ++i) {
            const QString ambiente = i == 0 ? u"2"_s : u"1"_s;
            for (const TCodigo &c : g_caminhosRS) {
                const QString servico = QString::fromUtf16(c.Codigo);
                if (pNFCe && servico == u"8"_s)
                    continue;
                const QString url = QString::fromUtf16(pHosts[i]) + QString::fromUtf16(c.Descricao);
                if (pNFCe)
                    a.PAlterarWebServiceNFCe(pUF, servico, ambiente, url,
                                             servico == u"4"_s ? u"1.00"_s : u"3.10"_s);
                else
                    a.PAlterarWebServiceVersao(pUF, servico, ambiente, url, u"3.10"_s);
            }
        }
    };
    try {
        grava(false, u"RS"_s, g_hostNFeRS);
        grava(false, u"SV"_s, g_hostNFeSVRS);
        grava(false, u"VR"_s, g_hostNFeSVRS);
    } catch (const std::exception &e) {
        a.RegistraErro(u"pAlteraWebServiceRS"_s, u"Erro ao gerar ParaNFeWS: "_s + mensagemDe(e));
    }
    try {
        grava(true, u"RS"_s, g_hostNFCeRS);
        grava(true, u"SV"_s, g_hostNFCeSVRS);
    } catch (const std::exception &e) {
        a.RegistraErro(u"pAlteraWebServiceRS"_s, u"Erro ao gerar ParaNFCeWS: "_s + mensagemDe(e));
    }
}

/// The NFC-e portal and query page of the Distrito Federal.
void webServicesNFCeDF(TAtualizaBaseDados &a)
{
    const QString host = u"http://dec.fazenda.df.gov.br"_s;
    for (const QString &ambiente : {u"1"_s, u"2"_s}) {
        a.PAlterarWebServiceNFCe(u"DF"_s, u"C"_s, ambiente, host + u"/NFCE/"_s, u"3.10"_s);
        a.PAlterarWebServiceNFCe(u"DF"_s, u"Q"_s, ambiente, host + u"/ConsultarNFCe.aspx?"_s,
                                 u"3.10"_s);
    }
}

/// The open quantity of an order item, NULL as 0.
QString aberto(const QString &pLinha)
{
    return u"(COALESCE("_s + pLinha + u".QUANTIDADE, 0) - COALESCE("_s + pLinha
           + u".QUANTENTREGUE, 0))"_s;
}

QString leComprado(const QString &pLinha)
{
    return u"  V = NULL;\r  SELECT QUANTIDADECOMPRADA FROM COMPPROD WHERE CODEMPRESA = "_s + pLinha
           + u".CODEMPRESA AND CODPROD = "_s + pLinha + u".CODITEM AND CODGRADE = "_s + pLinha
           + u".CODGRADE INTO :V;\r"_s;
}

QString gravaComprado(const QString &pLinha, const QString &pValor)
{
    return u"UPDATE COMPPROD SET QUANTIDADECOMPRADA = "_s + pValor + u" WHERE CODEMPRESA = "_s
           + pLinha + u".CODEMPRESA AND CODPROD = "_s + pLinha + u".CODITEM AND CODGRADE = "_s
           + pLinha + u".CODGRADE;\r"_s;
}

/// Entry of an item on its key: added to a positive quantity, else the quantity.
QString entra(const QString &pLinha)
{
    return leComprado(pLinha) + u"  IF (COALESCE(V, 0) > 0) THEN\r    "_s
           + gravaComprado(pLinha, u":V + "_s + aberto(pLinha)) + u"  ELSE\r    "_s
           + gravaComprado(pLinha, aberto(pLinha));
}

/// Removal of an item from its key: taken from a positive quantity only.
QString sai(const QString &pLinha)
{
    return leComprado(pLinha) + u"  IF (COALESCE(V, 0) > 0) THEN\r    "_s
           + gravaComprado(pLinha, u":V - "_s + aberto(pLinha));
}

/// The quantity bought and not yet delivered of a product in a branch, kept in COMPPROD.
void gatilhosDoPedidoDeCompra(TAtualizaBaseDados &a)
{
    const QString declara = u"DECLARE VARIABLE V DOUBLE PRECISION;\rBEGIN\r"_s;
    a.fbAtualizaTrigger(u"OCITENS"_s, u"OCITENS_AI0"_s, 1, declara + entra(u"NEW"_s) + u"END"_s);
    a.fbAtualizaTrigger(
        u"OCITENS"_s, u"OCITENS_AU0"_s, 3,
        declara + leComprado(u"OLD"_s) + u"  IF (COALESCE(V, 0) > 0) THEN\r  BEGIN\r    "_s
            + gravaComprado(u"OLD"_s, u"QUANTIDADECOMPRADA - "_s + aberto(u"OLD"_s)) + u"    "_s
            + gravaComprado(u"NEW"_s, u"QUANTIDADECOMPRADA + "_s + aberto(u"NEW"_s))
            + u"  END\r  ELSE\r    "_s + gravaComprado(u"NEW"_s, aberto(u"NEW"_s)) + u"END"_s);
    a.fbAtualizaTrigger(u"OCITENS"_s, u"OCITENS_AD0"_s, 5, declara + sai(u"OLD"_s) + u"END"_s);
}

/// The CPF/CNPJ request at the start of an NFC-e sale follows the fiscal-printer setting of
/// the branch chosen at login; the other branches keep "N".
void cpfNoInicioDaVenda(TAtualizaBaseDados &a)
{
    const TSessao &sessao = TSessao::getInstancia();
    if (!sessao.VerificaFilialLogada() || !a.VerificaExistencia(QString(), u"PARAMECF"_s, 1))
        return;
    a.ExecutaSQL(u"UPDATE PARANFCE N SET N.SOLICITARCPFCNPJINICIOVENDA = COALESCE((SELECT FIRST 1 "
                 u"M.USACAT52 FROM PARAMECF M WHERE M.CODEMPRESA = N.CODEMPRESA), "
                 u"N.SOLICITARCPFCNPJINICIOVENDA) WHERE N.CODEMPRESA = :EMPRESA"_s,
                 u"Associando valor do parâmetro USACAT52 ao novo parâmetro criado: "
                 u"SOLICITARCPFCNPJINICIOVENDA"_s,
                 false, TCondicao().Valor(u"EMPRESA"_s, sessao.Filial().Codempresa));
}
} // namespace

void TAtualizaBaseDados::PAjustaRegistrosCSOSN()
{
    try {
        PAtualizaCSOSN();
    } catch (const std::exception &e) {
        relanca(u"Problema ao ajustar os registros de CSOSN."_s, e);
    }
}

void TAtualizaBaseDados::PAtualizaCSOSN()
{
    for (const QString &origem : {u"0"_s, u"1"_s, u"2"_s}) {
        for (const TCodigo &c : g_csosnPasso1907) {
            const QString codigo = origem + QString::fromUtf16(c.Codigo);
            if (VerificaExistencia(u"CODCSOSN"_s, u"CSOSN"_s, 10, codigo))
                continue;
            const QString descricao = QString::fromUtf16(c.Descricao);
            ExecutaSQL(u"INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)"_s,
                       u"pAtualizaScript1907/PIncluiCSOSN TAB: CSOSN DESC: "_s + descricao, false,
                       TCondicao().Valor(u"CODIGO"_s, codigo).Valor(u"DESCRICAO"_s, descricao));
        }
    }
}

void TAtualizaBaseDados::PAtualizaCST_IPI()
{
    for (const TCodigo &c : g_cstIpi) {
        const QString codigo = QString::fromUtf16(c.Codigo);
        if (VerificaExistencia(u"CODCSTIPI"_s, u"CST_IPI"_s, 10, codigo))
            continue;
        const QString descricao = QString::fromUtf16(c.Descricao);
        ExecutaSQL(u"INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES (:CODIGO, :DESCRICAO)"_s,
                   u"pAtualizaScript1907/PIncluiCST_IPI: "_s + descricao, false,
                   TCondicao().Valor(u"CODIGO"_s, codigo).Valor(u"DESCRICAO"_s, descricao));
    }
}

void TAtualizaBaseDados::PCriaSpedRegistroE530()
{
    if (VerificaExistencia(QString(), u"SPEDREGISTROE530"_s, 1))
        return;
    try {
        ExecutaSQL(u"CREATE TABLE SPEDREGISTROE530 (ID INT NOT NULL, CODEMPRESA VARCHAR(2), "
                   u"PERIODOCOMPETENCIA VARCHAR(7), INDICATIPODEAJUSTE INT NOT NULL, VALORAJUSTE "
                   u"NUMERICO, CODIGOAJUSTE VARCHAR(3), INDORIGEMDOCAJUSTE VARCHAR(1), "
                   u"NUMDOCUMENTO VARCHAR(20), DESCRICAOAJUSTE BLOB50)"_s,
                   u"Script 19.07: Criação da tabela Spedregistroe530"_s, false);
        AplicaEstrutura(u"key PK_Spedregistroe530 on SPEDREGISTROE530 (ID)"_s);
    } catch (const std::exception &e) {
        relanca(u"Houve um problema ao criar a tabela de registro E530 do Sped."_s, e);
    }
}

void TAtualizaBaseDados::PCriaTabelasBlocoK()
{
    try {
        AplicaEstrutura(uR"(new table PARAPRODUCAO (CODEMPRESA VARCHAR2 not null,
                FORMAPRODUCAO INTEIRO, MASCARAQUANT VARCHAR20);
            key PK_PARAPRODUCAO on PARAPRODUCAO (CODEMPRESA);
            new table FICHATECNICAC (IDFICHATECNICA VARCHAR10 not null, CODPROD VARCHAR6,
                CODGRADE VARCHAR4, DTINIVIGENCIA DATA, DTFIMVIGENCIA DATA);
            key PK_FICHATECNICAC on FICHATECNICAC (IDFICHATECNICA);
            index FICHATECNICAC_IDX1 on FICHATECNICAC (CODPROD, CODGRADE);
            new table FICHATECNICAI (IDFICHATECNICA VARCHAR10 not null, CODPROD VARCHAR6 not null,
                CODGRADE VARCHAR4 not null, QUANTIDADE NUMERICO, PERCPERDA NUMERICO);
            key PK_FICHATECNICAI on FICHATECNICAI (IDFICHATECNICA, CODPROD, CODGRADE);
            new table ORDEMPRODUCAO (IDORDEMPRODUCAO VARCHAR10 not null,
                IDFICHATECNICA VARCHAR10, CODEMPRESA VARCHAR2, SOLICITANTE VARCHAR30,
                DTABERTURA DATA, QTDESOLICITADA NUMERICO, QTDEPRODUZIDA NUMERICO,
                DTCONCLUSAO DATA);
            key PK_ORDEMPRODUCAO on ORDEMPRODUCAO (IDORDEMPRODUCAO);
            index ORDEMPRODUCAO_IDX1 on ORDEMPRODUCAO (DTCONCLUSAO, IDFICHATECNICA);
            new table PRODUCOES (IDPRODUCAO VARCHAR10 not null, IDORDEMPRODUCAO VARCHAR10,
                CODEMPRESA VARCHAR2, DTABERTURA DATA, QTDESOLICITADA NUMERICO);
            key PK_PRODUCOES on PRODUCOES (IDPRODUCAO);
            index PRODUCOES_IDX1 on PRODUCOES (DTABERTURA, IDORDEMPRODUCAO);
            new table REQUISICAOC (IDREQUISICAO VARCHAR10 not null, IDORDEMPRODUCAO VARCHAR10,
                CODEMPRESA VARCHAR2, DATA DATA, CODREQUISITANTES VARCHAR5, TIPOREQUISICAO VARCHAR2,
                IDPRODUCAO VARCHAR10, OBSERVACAO BLOB50);
            key PK_REQUISICAOC on REQUISICAOC (IDREQUISICAO);
            index REQUISICAOC_IDX1 on REQUISICAOC (CODEMPRESA, IDORDEMPRODUCAO, DATA);
            new table REQUISICAOI (IDREQUISICAO VARCHAR10 not null, CODPROD VARCHAR6 not null,
                CODGRADE VARCHAR4 not null, QUANTIDADE NUMERICO, PERCPERDA NUMERICO,
                CODPRODSUBS VARCHAR6, CODGRADESUBS VARCHAR4);
            key PK_REQUISICAOI on REQUISICAOI (IDREQUISICAO, CODPROD, CODGRADE);
            new table CONV_MAT_PROD (CODMAT VARCHAR6 not null, CODPROD VARCHAR6 not null);
            generator G_FICHATECNICA; generator G_ORDEMPRODUCAO; generator G_PRODUCOES;
            generator G_REQUISICAO)"_s);
    } catch (const std::exception &e) {
        relanca(u"Houve um problema ao criar as tabelas referentes ao bloco K do SPED."_s, e);
    }
}

bool TAtualizaBaseDados::EmpresaNomeadaEm(const char *pVariavel)
{
    const QString empresa = TSessao::getInstancia().Empresa();
    const QStringList nomes = qEnvironmentVariable(pVariavel).split(u';', Qt::SkipEmptyParts);
    return !empresa.isEmpty() && nomes.contains(empresa);
}

QString TAtualizaBaseDados::HostRecepcaoNF()
{
    const QString host = qEnvironmentVariable("TARNOVELISK_HOST_RECEPCAO_NF");
    return host.isEmpty() ? u"localhost"_s : host;
}

void TAtualizaBaseDados::pAtualizaScript1907(const QString &pScript, bool pGravar)
{
    ExecutaPassoHistorico(pScript, pGravar, u"Script 19.07"_s, TFormaPasso1907::Relatorio, [&] {
        AplicaEstrutura(uR"(NFENTRCMAT: TOMADORSERVICOCTE INTEIRO;
            CHAVENFEVINCULADACTE_NFENTRCMAT: NFENTRC_CODEMPRESA VARCHAR2,
                NFENTRC_CODFORNEC VARCHAR6, NFENTRC_NUMERONF VARCHAR10;
            RETORNOOPERADORASDECARTAO: TAXAOPERADORA NUMERICO, VALORBRUTO NUMERICO,
                DIFERENCA NUMERICO, IDMOTIVO INTEIRO, NOMEARQUIVO VARCHAR50;
            new table RETORNOOPERCARTAOMOTIVO (IDMOTIVO INTEIRO not null,
                DESCRICAO VARCHAR250 not null);
            key PK_RETOPRCARMOT on RETORNOOPERCARTAOMOTIVO (IDMOTIVO);
            PARAPDV: ESTOQUETODASFILIAIS VARCHAR1;
            CLIENTE: VALIDADE DATA;
            PARAREC: DIASVALIDADESENHA INTEIRO;
            PARANFSE: NATUREZAOPERACAO VARCHAR3;
            PARAMSPED: CODIGOANTECIPACAOARROZ VARCHAR10;
            PEDIDOI: ALIQICMSST NUMERICO)"_s);
        for (const TCodigo &m : g_motivos)
            ExecutaSQL(u"UPDATE OR INSERT INTO RETORNOOPERCARTAOMOTIVO (IDMOTIVO, DESCRICAO) "
                       u"VALUES (:IDMOTIVO, :DESCRICAO) MATCHING (IDMOTIVO)"_s,
                       u"Script 19.07: Motivos de retorno das operadoras"_s, false,
                       TCondicao()
                           .Valor(u"IDMOTIVO"_s, QString::fromUtf16(m.Codigo).toInt())
                           .Valor(u"DESCRICAO"_s, QString::fromUtf16(m.Descricao)));
        if (VerificaExistencia(u"MOTIVO"_s, u"RETORNOOPERADORASDECARTAO"_s, 2))
            ExecutaSQL(u"UPDATE RETORNOOPERADORASDECARTAO R SET R.IDMOTIVO = (SELECT FIRST 1 "
                       u"M.IDMOTIVO FROM RETORNOOPERCARTAOMOTIVO M WHERE M.DESCRICAO = "
                       u"R.MOTIVO)"_s,
                       u"Script 18.08: Ajuste ATUALIZA MOTIVOS OPERADORAS"_s, false);
        tamanhoNumSerie(*this);
        AplicaEstrutura(uR"(CIDADES: CIDADE VARCHAR60;
            COMPLNFE: NOMELOCDESPACHO VARCHAR60;
            COMPLNFEI: NRDRAWBACK VARCHAR11, NRREGEXPORT VARCHAR12, QUANTEXPORT NUMERICO,
                CHAVENFEORIGEM VARCHAR50 default " " not null;
            PEDIDOICOMPL: NRDRAWBACK VARCHAR11, NRREGEXPORT VARCHAR12, QUANTEXPORT NUMERICO,
                CHAVENFEORIGEM VARCHAR50 default " " not null;
            PARAMECF: CODSERVICOPADRAO VARCHAR5, DESCRICAOSERVICO VARCHAR200)"_s);
        declaracoesDeExportacao(*this);
        AplicaEstrutura(uR"(CDOPERC: OPERACAOEXPORTACAO VARCHAR6 default "0")"_s);
        chaveComplementoItem(*this);
        AplicaEstrutura(uR"(key PK_PEDIDOICOMPL on PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO,
                CODCLIENTE, CODPROD, CODGRADE, CHAVENFEORIGEM);
            generator G_DECLARACAO;
            NFENTRC: SERIEFRETECONHEC VARCHAR3;
            NFENTRI: CODCSOSN VARCHAR4;
            NFSAIDI: PERCBASEREDST NUMERICO;
            NFENTRCMAT: VALORBASEPIS NUMERICO default "0", VALORBASECOFINS NUMERICO default "0";
            PARAPDV: VENDERSOMENTECODBARRA VARCHAR1 default "N")"_s);
        if (VerificaExistencia(QString(), u"ACESSOS"_s, 1)) {
            textoDoMenu(*this, u"CST"_s, u"Cadastros ->Produto ->CST"_s,
                        u"Script 19.07: Ajuste Extenso de CST da tabela ACESSOS"_s);
            textoDoMenu(*this, u"CADCFOP"_s, u"Cadastros ->Produto ->CFOP"_s,
                        u"Script 19.07: Ajuste Extenso de CFOP da tabela ACESSOS"_s);
        }
        PAjustaRegistrosCSOSN();
        AplicaEstrutura(uR"(CONTACT: CODALTERDATA VARCHAR10;
            HISTCTB: CODALTERDATA VARCHAR10;
            SOLICITACAOCOMPRAC: COMENTARIO VARCHAR100;
            SOLICITACAOCOMPRAI: SALDO NUMERICO default "0", DATAPREV DATA,
                OBSERVACAO VARCHAR100;
            RETORNOOPERADORASDECARTAO: VENDADEBITO VARCHAR1 default "N";
            PARAFAT: VALIDAPRECOCUSTOECOM VARCHAR1 default "N")"_s);
        telefones(*this);
        tabelaCstIpi(*this);
        webServicesRS(*this);
        AplicaEstrutura(uR"(CDOPERC: GERARCREDITODEBITODEIPI VARCHAR1 default "N";
            NFENTRI: CSTIPI VARCHAR2; NFSAIDI: CSTIPI VARCHAR2; PEDIDOI: CSTIPI VARCHAR2;
            NFENTRIMAT: CSTIPI VARCHAR2)"_s);
        PCriaSpedRegistroE530();
        AplicaEstrutura(uR"(NFENTRC: CONSIDERAENCARGOITEMTRIBUTADO VARCHAR1 default "N";
            PEDIDOC: STATUSPEDIDOECOM VARCHAR50;
            new table PARAECOM_STATUSPEDIDO (ID INTEIRO not null, NOME VARCHAR100,
                MODULO VARCHAR100, STATUS VARCHAR50, PRINCIPAL INTEIRO);
            key PK_PARAECOMSTATUSPEDIDO on PARAECOM_STATUSPEDIDO (ID);
            IMGPRODECOMMERCE: POSICAO INTEIRO)"_s);
        webServicesNFCeDF(*this);
        PCriaTabelasBlocoK();
        AplicaEstrutura(uR"(PARANF: VOLUMEMULTIPLO VARCHAR1 default "N";
            OS_PROPRIEDADE: BLOQUEARPRECOMENORQUEAVISTA INTEIRO default "0",
                PEDESENHAMENORQUEAVISTAQUANDO INTEIRO default "0",
                BLOQUEARPRECOLIQMENORQUEAVISTA INTEIRO default "0",
                BLOQUEARVENDAMENORQUECUSTO INTEIRO default "0",
                PRECOAVISTAPADRAO VARCHAR1 default "0";
            PRODUTO: CODNATRECEITA VARCHAR3, IDNATRECEITA INTEIRO)"_s);
        // A product whose classification has no row loses both values.
        ExecutaSQL(u"UPDATE PRODUTO P SET P.CODNATRECEITA = (SELECT FIRST 1 C.CODNATRECEITA FROM "
                   u"CLASFISC C WHERE C.CODCLASFIS = P.CODCLASFIS)"_s,
                   u"Atualiza campo CODNATRECEITA da tabela PRODUTO "_s, false);
        ExecutaSQL(u"UPDATE PRODUTO P SET P.IDNATRECEITA = (SELECT FIRST 1 C.IDNATRECEITA FROM "
                   u"CLASFISC C WHERE C.CODCLASFIS = P.CODCLASFIS)"_s,
                   u"Atualiza campo IDNATRECEITA da tabela PRODUTO "_s, false);
        gatilhosDoPedidoDeCompra(*this);
        // Its current form: the first one overflowed past 100 characters of invoice list.
        if (TProceduresBanco::ObjetosQueFaltam(*this, u"PRETORNANUMNF"_s).isEmpty())
            InstalaObjeto(u"PRETORNANUMNF"_s,
                          u"Script 19.07: Alteração da procedure PRETORNANUMNF"_s,
                          u"pAtualizaScript1907"_s,
                          u"Script 19.07: Alteração da procedure PRETORNANUMNF: "_s);
        AplicaEstrutura(uR"(PARALIV: CFOPRESSARCIMENTOICMSSAIDA VARCHAR60
                default "6102/6403/6404/6411/6108/5927/5405",
            CFOPRESSARCIMENTOICMSENTRADA VARCHAR60 default "1403/2403/1603/2603")"_s);
        if (EmpresaNomeadaEm("TARNOVELISK_EMPRESAS_ST_POR_ESTADO"))
            AplicaEstrutura(u"ESTADOS: ALIQICMSST NUMERICO, BASEICMSST NUMERICO, MVA NUMERICO"_s);
        AplicaEstrutura(uR"(PARANFCE: SOLICITARCPFCNPJINICIOVENDA VARCHAR1 default "N")"_s);
        cpfNoInicioDaVenda(*this);
        const QString host = HostRecepcaoNF();
        ExecutaSQL(u"UPDATE PARANFCE SET URLWSDIVIRIVAZERIRI = :URLWS, URLCONSDIVIRIVAZERIRI = "
                   u":URLCONS"_s,
                   u"pAtualizaScript1907/pAtualizaScript1907 TAB: ParaNFCe "_s, false,
                   TCondicao()
                       .Valor(u"URLWS"_s, u"http://"_s + host + u":2020/RecepcaoNF"_s)
                       .Valor(u"URLCONS"_s,
                              u"http://"_s + host + u":32100/WebConsultaNFe/pages/consulta.jsf"_s));
        // The IPI legal-framework codes are loaded by the NF-e component's own list, which the
        // program does not hold: the table is made, its rows are not.
        AplicaEstrutura(uR"(FILIAIS: EMAILCONTADOR VARCHAR60;
            new table CODENQUADRAMENTOIPI (CODIGO VARCHAR3 not null, DESCRICAO VARCHAR500 not null);
            key PK_CodEnquadramentoIpi on CODENQUADRAMENTOIPI (CODIGO);
            PRODUTO: CODENQIPI VARCHAR3; NFSAIDI: CODENQIPI VARCHAR3; PEDIDOI: CODENQIPI VARCHAR3)"_s);
        // Every branch extracts its schema files again at its next NF-e use.
        ExecutaSQL(u"UPDATE PARANFE SET ATUALIZOUXSD = 'N'"_s,
                   u"Script 19.07: ATUALIZA PARAMETRO XSD"_s, false);
        AplicaEstrutura(uR"(PARAMSPED: CODAJUSTAPROPCREDATIVOPERM VARCHAR10;
            new table CODCEST (CODIGO VARCHAR7 not null, DESCRICAO BLOB50 not null);
            key PK_CodCEST on CODCEST (CODIGO);
            PRODUTO: CODCEST VARCHAR7;
            CODCEST: VERSION DATA, IDCESTJAVA INTEIRO)"_s);
        // The CEST codes come from the NF-e component's built-in list, which the program does not
        // hold: that load is left out, as in the later steps.
        ExecutaSQL(u"UPDATE CLIENTE SET TIPOCLIENTE = '0' WHERE TIPOCLIENTE = '8'"_s,
                   u"Correção de tipo cliente gravado incorretamente"_s, false);
        AplicaEstrutura(uR"(PARANFE: IMDESCCODANP VARCHAR1 default "N",
                IMREFFABRICANTE VARCHAR1 default "N";
            PARAFAT: ATUALIZAPVLUCRO VARCHAR1 default "N";
            PARAPDV: CONFCEGANAOFATURADOS VARCHAR1 default "N";
            PARAFAT: IMPRECEITAPDV VARCHAR1 default "N";
            PARAIMPRECEITA: SALVAPADRAO VARCHAR1 not null, FORMAIMPRESSAO VARCHAR1 not null,
                NUMEROCOPIAS VARCHAR1 not null, OPCAOIMPRESSAO VARCHAR1 not null;
            PARAPDV: CLIENTECOMVENDEDORVINCULADO INTEIRO default "0")"_s);
    });
}
