#include "parameters/company/UFiliaisDao.h"

#include "core/data/CarregaDataSet.h"

#include "core/data/ColunasDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/log/TLogArquivoBase.h"
#include "parameters/company/UCidadesDao.h"
#include "parameters/company/UEstadosDao.h"
#include "parameters/company/URegimeEspecialDao.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"
#include "platform/SegredoGuardado.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeFiliais = u"TFiliaisDao"_s;

const TColunasDao g_colunasFiliais = {
    {u"CODEMPRESA"_s, u"Codempresa"_s, TTipoColuna::Texto},
    {u"NOMEEMPRESA"_s, u"Nomeempresa"_s, TTipoColuna::Texto},
    {u"CGC"_s, u"Cgc"_s, TTipoColuna::Texto},
    {u"INSCEST"_s, u"Inscest"_s, TTipoColuna::Texto},
    {u"ENDERECO"_s, u"Endereco"_s, TTipoColuna::Texto},
    {u"BAIRRO"_s, u"Bairro"_s, TTipoColuna::Texto},
    {u"ESTADO"_s, u"Estado"_s, TTipoColuna::Texto},
    {u"CEP"_s, u"Cep"_s, TTipoColuna::Texto},
    {u"CODCIDADE"_s, u"Codcidade"_s, TTipoColuna::Texto},
    {u"RAZAOSOCIAL"_s, u"Razaosocial"_s, TTipoColuna::Texto},
    {u"TELEFONE"_s, u"Telefone"_s, TTipoColuna::Texto},
    {u"MASCARACTB"_s, u"Mascaractb"_s, TTipoColuna::Texto},
    {u"ABERTOINICIO"_s, u"Abertoinicio"_s, TTipoColuna::Data},
    {u"ABERTOFIM"_s, u"Abertofim"_s, TTipoColuna::Data},
    {u"LANCINICIO"_s, u"Lancinicio"_s, TTipoColuna::Data},
    {u"LANCFIM"_s, u"Lancfim"_s, TTipoColuna::Data},
    {u"NUMEROAP"_s, u"Numeroap"_s, TTipoColuna::Texto},
    {u"DEMONSTRARESUCXA"_s, u"Demonstraresucxa"_s, TTipoColuna::Memo},
    {u"SERIEFILIAIS"_s, u"Seriefiliais"_s, TTipoColuna::Texto},
    {u"ABERTOINIFISC"_s, u"Abertoinifisc"_s, TTipoColuna::Data},
    {u"ABERTOFIMFISC"_s, u"Abertofimfisc"_s, TTipoColuna::Data},
    {u"EMAIL"_s, u"Email"_s, TTipoColuna::Texto},
    {u"SERIESINTEGRA"_s, u"Seriesintegra"_s, TTipoColuna::Texto},
    {u"USARIPI"_s, u"Usaripi"_s, TTipoColuna::Texto},
    {u"ESPECIENF"_s, u"Especienf"_s, TTipoColuna::Texto},
    {u"SERIESINTEGRAD"_s, u"Seriesintegrad"_s, TTipoColuna::Texto},
    {u"REGISTROJUNTA"_s, u"Registrojunta"_s, TTipoColuna::Texto},
    {u"ORDEMLIVROENT"_s, u"Ordemlivroent"_s, TTipoColuna::Inteiro},
    {u"ORDEMLIVROSAIDA"_s, u"Ordemlivrosaida"_s, TTipoColuna::Inteiro},
    {u"ORDEMLIVROREGICMS"_s, u"Ordemlivroregicms"_s, TTipoColuna::Inteiro},
    {u"ORDEMDIARIO"_s, u"Ordemdiario"_s, TTipoColuna::Inteiro},
    {u"ORDEMRAZAO"_s, u"Ordemrazao"_s, TTipoColuna::Inteiro},
    {u"CONTADOR"_s, u"Contador"_s, TTipoColuna::Texto},
    {u"CRC"_s, u"Crc"_s, TTipoColuna::Texto},
    {u"INSCMUNICIPAL"_s, u"Inscmunicipal"_s, TTipoColuna::Texto},
    {u"ORDEMLIVROENTSERV"_s, u"Ordemlivroentserv"_s, TTipoColuna::Inteiro},
    {u"OBSERVACAONF"_s, u"Observacaonf"_s, TTipoColuna::Memo},
    {u"DADOSADICNF"_s, u"Dadosadicnf"_s, TTipoColuna::Memo},
    {u"FILIALATIVA"_s, u"Filialativa"_s, TTipoColuna::Texto},
    {u"NIRE"_s, u"Nire"_s, TTipoColuna::Texto},
    {u"SOCIOPRINCIPAL"_s, u"Socioprincipal"_s, TTipoColuna::Texto},
    {u"CPFPRINCIPAL"_s, u"Cpfprincipal"_s, TTipoColuna::Texto},
    {u"NOMECONTADORPRINCIPAL"_s, u"Nomecontadorprincipal"_s, TTipoColuna::Texto},
    {u"CRCPRINCIPAL"_s, u"Crcprincipal"_s, TTipoColuna::Texto},
    {u"GERAARQECF"_s, u"Geraarqecf"_s, TTipoColuna::Texto},
    {u"CAMINHOTXTECF"_s, u"Caminhotxtecf"_s, TTipoColuna::Texto},
    {u"NUMERO"_s, u"Numero"_s, TTipoColuna::Texto},
    {u"COMPLEMENTO"_s, u"Complemento"_s, TTipoColuna::Texto},
    {u"CODCNAE"_s, u"Codcnae"_s, TTipoColuna::Texto},
    {u"LOGOFILIAL"_s, u"Logofilial"_s, TTipoColuna::Binario},
    {u"SERIEFILIAISSERVICO"_s, u"Seriefiliaisservico"_s, TTipoColuna::Texto},
    {u"CFOPNOTASERIED"_s, u"Cfopnotaseried"_s, TTipoColuna::Texto},
    {u"SIGLA"_s, u"Sigla"_s, TTipoColuna::Texto},
    {u"CODCAPS"_s, u"Codcaps"_s, TTipoColuna::Inteiro},
    {u"FAX"_s, u"Fax"_s, TTipoColuna::Texto},
    {u"CPFCONTADOR"_s, u"Cpfcontador"_s, TTipoColuna::Texto},
    {u"CNPJCONTADOR"_s, u"Cnpjcontador"_s, TTipoColuna::Texto},
    {u"CEPCONTADOR"_s, u"Cepcontador"_s, TTipoColuna::Texto},
    {u"ENDERECOCONTADOR"_s, u"Enderecocontador"_s, TTipoColuna::Texto},
    {u"NUMENDCONTADOR"_s, u"Numendcontador"_s, TTipoColuna::Texto},
    {u"COMPLENDCONTADOR"_s, u"Complendcontador"_s, TTipoColuna::Texto},
    {u"BAIRROCONTADOR"_s, u"Bairrocontador"_s, TTipoColuna::Texto},
    {u"FONECONTADOR"_s, u"Fonecontador"_s, TTipoColuna::Texto},
    {u"FAXCONTADOR"_s, u"Faxcontador"_s, TTipoColuna::Texto},
    {u"EMAILCONTADOR"_s, u"Emailcontador"_s, TTipoColuna::Texto},
    {u"CODCIDADECONTADOR"_s, u"Codcidadecontador"_s, TTipoColuna::Texto},
    {u"COD_FILIAL_JAVA"_s, u"Cod_filial_java"_s, TTipoColuna::Texto},
    {u"CONTAREDUTESOURARIA"_s, u"Contaredutesouraria"_s, TTipoColuna::Inteiro},
    {u"REGIMETRIBUTARIO"_s, u"Regimetributario"_s, TTipoColuna::Texto},
    {u"FORMAAPURACAOLPRESUMIDO"_s, u"Formaapuracaolpresumido"_s, TTipoColuna::Inteiro},
    {u"VERSION"_s, u"Version"_s, TTipoColuna::Data},
    {u"IDFILIALJAVA"_s, u"Idfilialjava"_s, TTipoColuna::Inteiro},
    {u"INDEXIGIBILIDADEISS"_s, u"INDEXIGIBILIDADEISS"_s, TTipoColuna::IntTexto, true, false},
    {u"INDINCENTIVOFISCAL"_s, u"INDINCENTIVOFISCAL"_s, TTipoColuna::IntTexto, true, false},
    {u"CADESPINSS_CEI"_s, u"CadEspInss_Cei"_s, TTipoColuna::Texto},
    {u"SENHAISSDIGITAL"_s, u"SenhaISSDigital"_s, TTipoColuna::Texto, true, true,
     TSegredoColuna::Cifrado},
    {u"FRASEISSDIGITAL"_s, u"FraseISSDigital"_s, TTipoColuna::Texto, true, true,
     TSegredoColuna::Cifrado},
    {u"GERARETENCAOISS"_s, u"GeraRetencaoISS"_s, TTipoColuna::Inteiro, true},
    {u"CST_PADRAO_SN"_s, u"CST_Padrao_SN"_s, TTipoColuna::Texto, true},
    {u"CSOSN_PADRAO_SN"_s, u"CSOSN_Padrao_SN"_s, TTipoColuna::Texto, true},
    {u"UTILIZAPELVORACHECKOUT"_s, u"UtilizapelvoraCheckout"_s, TTipoColuna::Inteiro, true},
    {u"CODVERTICAL"_s, u"CodVertical"_s, TTipoColuna::Inteiro, true},
    {u"TRANSITOJULGADO"_s, u"TransitoJulgado"_s, TTipoColuna::Inteiro, true},
    {u"ORIGEMPROCESSOC111"_s, u"OrigemProcessoC111"_s, TTipoColuna::Inteiro, true},
    {u"IDENTIFICACAOPROCESSOC111"_s, u"IdentificacaoProcessoC111"_s, TTipoColuna::Texto, true},
    {u"EXCESSO_SUBLIMITE_REC_BRUTA"_s, u"Excesso_Sublimite_Rec_Bruta"_s, TTipoColuna::Inteiro,
     true},
    {u"UTILIZAVAECF"_s, u"UtilizavaECF"_s, TTipoColuna::Inteiro, true},
    {u"CARACTERISTICA_TRIBUTARIA"_s, u"Caracteristica_Tributaria"_s, TTipoColuna::Inteiro, true},
    {u"EMPRESA_EMISSAO_FISCAL_VOVI"_s, u"Empresa_Emissao_Fiscal_VOVI"_s, TTipoColuna::Inteiro,
     true},
    {u"CLIENT_ID_VOVI"_s, u"Client_Id_VOVI"_s, TTipoColuna::Texto, true},
    {u"ICMSINCIDESOBREDIFAL"_s, u"ICMSIncideSobreDIFAL"_s, TTipoColuna::Inteiro, true},
    {u"TOKEN_AUTOCENTER"_s, u"Token_AutoCenter"_s, TTipoColuna::Texto, true, true,
     TSegredoColuna::Cifrado},
    {u"LOGO_PRINCIPAL"_s, u"Logo_Principal"_s, TTipoColuna::Binario, true},
    {u"ENVXML_DATA_ULT_DISPARO"_s, u"EnvXML_Data_Ult_Disparo"_s, TTipoColuna::Data, true},
    {u"ENVXML_USUARIO_DISPARO"_s, u"EnvXML_Usuario_Disparo"_s, TTipoColuna::Texto, true},
    {u"ENVXML_EMPROCESSAMENTO"_s, u"EnvXML_EmProcessamento"_s, TTipoColuna::Texto, true},
    {u"USUARIO_SMART_TEF"_s, u"UsuarioSmartTEF"_s, TTipoColuna::Texto, true},
    {u"SENHA_SMART_TEF"_s, u"SenhaSmartTEF"_s, TTipoColuna::Texto, true, true,
     TSegredoColuna::Cifrado},
    {u"CHAVE_SMART_TEF"_s, u"ChaveSmartTEF"_s, TTipoColuna::Memo, true, true,
     TSegredoColuna::Cifrado},
};

/// The statements also write CIDADE, from the name of the branch's city.
TColunasDao colunasGravadasFiliais()
{
    TColunasDao colunas = g_colunasFiliais;
    colunas.push_back({u"CIDADE"_s, u"-"_s});
    return colunas;
}

const TColunasDao g_colunasGravadas = colunasGravadasFiliais();

/// Column names only reach the statement after the identifier check.
QString ordem(const QString &pOrdem)
{
    QStringList colunas;
    for (const QString &coluna : pOrdem.split(u',', Qt::SkipEmptyParts))
        colunas << identificadorSql(coluna.trimmed());
    return colunas.isEmpty() ? u" ORDER BY FILIAIS.CODEMPRESA"_s
                             : u" ORDER BY "_s + colunas.join(u", "_s);
}

std::function<void(TQueryBdeDbExpress &)> ligaFiliais(const TFiliais &pFilial)
{
    return [&pFilial](TQueryBdeDbExpress &pQry) {
        ColunasDao::Liga(pQry, TObjetoConst(pFilial), g_colunasFiliais);
        pQry.ParamByName(u"CIDADE"_s).AsString(pFilial.Cidade.Cidade);
    };
}

} // namespace

std::optional<TFiliais> TFiliaisDao::FRetorna(const QString &pCodEmpresa) const
{
    const std::optional<TColFiliais> filiais = FRetornaColecao(
        TCondicao(u"CODEMPRESA = :CODEMPRESA"_s).Valor(u"CODEMPRESA"_s, pCodEmpresa), {});
    if (!filiais)
        return std::nullopt;
    return filiais->first();
}

std::optional<TColFiliais> TFiliaisDao::FRetornaColecao(const TCondicao &pCondicao,
                                                        const QString &pOrdem) const
{
    std::optional<TColFiliais> filiais = ColunasDao::LeColecao<TColFiliais>(
        vConexao, u"SELECT * FROM FILIAIS "_s + pCondicao.LinhaWhere() + ordem(pOrdem),
        g_colunasFiliais, [&](TQueryBdeDbExpress &pQry) { pCondicao.Aplica(pQry); });
    if (!filiais)
        return std::nullopt;
    const TCidadesDao cidades(vConexao);
    const TEstadosDao estados(vConexao);
    for (TFiliais &filial : *filiais) {
        filial.Cidade = cidades.FRetorna(filial.Codcidade).value_or(TCidades());
        filial.UF = estados.FRetorna(filial.Estado).value_or(TEstados());
    }
    return filiais;
}

std::optional<TFiliais> TFiliaisDao::fRetornaWhere(const TCondicao &pCondicao) const
{
    try {
        const std::optional<TColFiliais> filiais = FRetornaColecao(pCondicao, {});
        if (!filiais)
            return std::nullopt;
        return filiais->first();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao buscar filial.\r"_s + mensagemDe(e));
    }
}

namespace {

/// The caller's column list with every name checked: "*", or names optionally qualified by the
/// table.
QString listaDeColunas(const QString &pColunas)
{
    QStringList nomes;
    for (const QString &item : pColunas.split(u',')) {
        const QString nome = item.trimmed();
        if (nome == u"*"_s || nome.compare(u"FILIAIS.*"_s, Qt::CaseInsensitive) == 0) {
            nomes << nome.toUpper();
            continue;
        }
        const qsizetype ponto = nome.indexOf(u'.');
        if (ponto >= 0 && nome.left(ponto).compare(u"FILIAIS"_s, Qt::CaseInsensitive) != 0)
            throw EBase(u"Nome inválido para o banco de dados: "_s + nome);
        nomes << (ponto >= 0 ? u"FILIAIS."_s : QString()) + identificadorSql(nome.mid(ponto + 1));
    }
    return nomes.join(u", "_s);
}

} // namespace

void TFiliaisDao::CarregaLista(const QString &pColunas, const TCondicao &pCondicao,
                               bool pOrdenaPorCodigo, TClientDataSet &pDados) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT "_s + listaDeColunas(pColunas) + u" FROM FILIAIS "_s
                + pCondicao.LinhaWhere()
                + (pOrdenaPorCodigo ? u" ORDER BY FILIAIS.CODEMPRESA"_s
                                    : u" ORDER BY FILIAIS.NOMEEMPRESA"_s));
        pCondicao.Aplica(qry);
        qry.Open();
        CarregaDataSet(pDados, qry);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(u"Não foi possível retornar os registros da tabela de filiais."_s,
                              mensagemDe(e)),
            e);
    }
}

bool TFiliaisDao::FInsere(const TFiliais &pFilial) const
{
    return ColunasDao::Executa(vConexao, ColunasDao::SqlInsert(u"FILIAIS"_s, g_colunasGravadas),
                               ligaFiliais(pFilial), TOperacaoDao::Insercao, g_classeFiliais);
}

bool TFiliaisDao::FUpdate(const TFiliais &pFilial) const
{
    return ColunasDao::Executa(vConexao,
                               ColunasDao::SqlUpdate(u"FILIAIS"_s, g_colunasGravadas,
                                                     {u"CODEMPRESA"_s, u"USUARIO_SMART_TEF"_s,
                                                      u"SENHA_SMART_TEF"_s, u"CHAVE_SMART_TEF"_s})
                                   + u" WHERE CODEMPRESA = :CODEMPRESA"_s,
                               ligaFiliais(pFilial), TOperacaoDao::Atualizacao, g_classeFiliais);
}

bool TFiliaisDao::FDeleta(const QString &pCodEmpresa) const
{
    return ColunasDao::Executa(
        vConexao, u"DELETE FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa); },
        TOperacaoDao::Exclusao, g_classeFiliais);
}

bool TFiliaisDao::FInsereColecao(const TColFiliais &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TFiliais &f) { return FInsere(f); });
}

bool TFiliaisDao::FUpdateColecao(const TColFiliais &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TFiliais &f) { return FUpdate(f); });
}

QString TFiliaisDao::coluna(const QString &pColuna, const QString &pCodEmpresa) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FILIAIS.%1 FROM FILIAIS WHERE FILIAIS.CODEMPRESA = :CODEMPRESA"_s.arg(
        identificadorSql(pColuna)));
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString();
}

QString TFiliaisDao::RetornaCgcFilial(const QString &pCodEmpresa) const
{
    return coluna(u"CGC"_s, pCodEmpresa);
}

QString TFiliaisDao::retornaRegimeTributario(const QString &pCodEmpresa) const
{
    return coluna(u"REGIMETRIBUTARIO"_s, pCodEmpresa);
}

QString TFiliaisDao::RetornaEstadoFilial(const QString &pCodEmpresa) const
{
    return coluna(u"ESTADO"_s, pCodEmpresa);
}

bool TFiliaisDao::EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa) const
{
    try {
        const std::optional<TRegimeEspecial> regime =
            TRegimeEspecialDao(vConexao).FRetornaCodEmpresa(pCodEmpresa);
        if (!regime || regime->CodRegimeEspecial.isEmpty())
            return false;
        const QDate hoje = Relogio::hoje();
        return regime->PeriodoInicial <= hoje && regime->PeriodoFinal >= hoje;
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)));
    }
}

bool TFiliaisDao::UpdateTokenAutoCenter(const TFiliais *pFilial) const
{
    if (!pFilial)
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE FILIAIS SET FILIAIS.TOKEN_AUTOCENTER = :TOKEN_AUTOCENTER WHERE "
                u"FILIAIS.CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"TOKEN_AUTOCENTER"_s)
            .AsString(SegredoGuardado::Cifra(pFilial->Token_AutoCenter));
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pFilial->Codempresa);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(
            u"Ocorreu um erro ao tentar atualizar Token da %1."_s.arg(g_classeFiliais),
            mensagemDe(e)));
    }
}
