#include "core/funcoes/funcoes.DocumentosEletronicos.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/util/Util.Funcoes.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

bool tabelaPorFilial(TFbConexao &pConexao, const QString &pTabela)
{
    return VerificaTabelaExiste(pConexao, pTabela)
           && VerificaCampoExiste(pConexao, pTabela, u"CODEMPRESA"_s);
}

// TIPOAMBIENTE of the branch's row in a parameter table known to exist.
bool temAmbiente(TFbConexao &pConexao, const QString &pTabela)
{
    if (!tabelaPorFilial(pConexao, pTabela))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT TIPOAMBIENTE FROM "_s + pTabela + u" WHERE CODEMPRESA = :PCodEmpresa"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresaAtual);
    qry.Open();
    return !qry.Eof() && !qry.Fields(0).AsString().isEmpty();
}

bool contemSigla(const QString &pLista, const QString &pEstado)
{
    return !pEstado.isEmpty() && pLista.split(u'|').contains(pEstado);
}

} // namespace

bool UtilizaNFe(TFbConexao &pConexao)
{
    return temAmbiente(pConexao, u"PARANFE"_s);
}

bool UtilizaNFCe(TFbConexao &pConexao)
{
    return temAmbiente(pConexao, u"PARANFCE"_s);
}

bool UtilizaSAT(TFbConexao &pConexao)
{
    return tabelaPorFilial(pConexao, u"PARASAT"_s);
}

bool UtilizaNFSe(TFbConexao &pConexao)
{
    return temAmbiente(pConexao, u"PARANFSE"_s);
}

bool UtilizaREDF(TFbConexao &pConexao)
{
    if (!VerificaCampoExiste(pConexao, u"PARANF"_s, u"UTILIZAREDF"_s))
        return false;
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 UTILIZAREDF FROM PARANF"_s);
    qry.Open();
    if (qry.Eof() || qry.Fields(0).AsString() != u"S"_s)
        return false;
    QString estado;
    RetornaEstadoFilial(pConexao, CodEmpresaAtual, estado);
    return estado.trimmed() == u"SP"_s;
}

bool UtilizaIntegracaoG2KA(TFbConexao &pConexao)
{
    for (const QString &campo :
         {u"CODEMPRESA"_s, u"INTEGG2KA"_s, u"TIPOAMBIENTE"_s, u"UTILIZAOFFLINEG2KA"_s}) {
        if (!VerificaCampoExiste(pConexao, u"PARANFSE"_s, campo))
            return false;
    }
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(
        u"SELECT INTEGG2KA, TIPOAMBIENTE, UTILIZAOFFLINEG2KA FROM PARANFSE WHERE CODEMPRESA = :PCodEmpresa"_s);
    qry.ParamByName(u"PCodEmpresa"_s).AsString(CodEmpresaAtual);
    qry.Open();
    if (qry.Eof())
        return false;
    const QString ambiente = qry.FieldByName(u"TIPOAMBIENTE"_s).AsString();
    if (ambiente != u"1"_s && ambiente != u"2"_s)
        return false;
    return qry.FieldByName(u"INTEGG2KA"_s).AsString() == u"S"_s
           && qry.FieldByName(u"UTILIZAOFFLINEG2KA"_s).AsString() == u"S"_s;
}

int RetornaTipoAmbienteNFe(TFbConexao &pConexao, const QString &pCodEmpresa)
{
    try {
        TQueryBdeDbExpress qry(pConexao);
        qry.SQL(u"SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :PCodEmpresa"_s);
        qry.ParamByName(u"PCodEmpresa"_s).AsString(pCodEmpresa);
        qry.Open();
        return qry.Eof() || qry.Fields(0).IsNull() ? 0 : qry.Fields(0).AsInteger();
    } catch (const std::exception &e) {
        throw EBase(u"Não foi possível consultar tipo de ambiente eletrônico.\r"_s
                    + mensagemDe(e));
    }
}

void RetornaTipoContingenciaSVC(const QString &pCodEmpresa, TFbConexao &pConexao, QString &pCodigo)
{
    QString estado;
    RetornaEstadoFilial(pConexao, pCodEmpresa, estado);
    estado = estado.trimmed();
    // Whole abbreviations: a fragment such as "P" belongs to no list.
    if (contemSigla(u"AC|AL|AP|DF|ES|MG|PB|RJ|RN|RO|RR|RS|SC|SE|SP|TO"_s, estado))
        pCodigo = u"VA"_s;
    else if (contemSigla(u"AM|BA|CE|GO|MA|MS|MT|PA|PE|PI|PR"_s, estado))
        pCodigo = u"VR"_s;
    else
        pCodigo.clear();
}

void RetornaEstadoFilial(TFbConexao &pConexao, const QString &pCodEmpresa, QString &pEstado)
{
    pEstado.clear();
    pEstado = interno::primeiroValor(
        pConexao, u"SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCodEmpresa"_s, u"PCodEmpresa"_s,
        pCodEmpresa);
}

int CodigoIBGEEstado(const QString &pEstado)
{
    // The utility class keeps the IBGE codes of the 27 federative units.
    return Util::Funcoes::TFuncoes::get().RetornaSiglaOuCodigoUF(pEstado, QString()).toInt();
}

void RetornaStatusProcNFe(const QString &pCodEmpresa, const QString &pNumNF, const QString &pSerie,
                          TFbConexao &pConexao, bool pUsoDenegado, bool pSerieArquivoEletronico,
                          QString &pTexto)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT STATUSPROC FROM COMPLNFE WHERE STATUS = \"D\" AND CODEMPRESA = :PCODEMPRESA "
            "AND NUMNF = :PNUMNF AND "_s
            + (pSerieArquivoEletronico ? u"SERIEARQUIVOELETRONICO"_s : u"SERIE"_s)
            + u" = :PSERIE"_s);
    qry.ParamByName(u"PCODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"PNUMNF"_s).AsString(pNumNF);
    qry.ParamByName(u"PSERIE"_s).AsString(pSerie);
    qry.Open();
    const int status = qry.Eof() ? 0 : qry.Fields(0).AsInteger();
    const QString inicio = pUsoDenegado ? u"Uso denegado: "_s : u"NF-e denegada, "_s;
    switch (status) {
    case 301:
        pTexto = inicio + (pUsoDenegado ? u"Irregularidade "_s : u"irregularidade "_s)
                 + u"fiscal do emitente junto à SEFAZ."_s;
        break;
    case 302:
        pTexto = inicio + (pUsoDenegado ? u"Irregularidade "_s : u"irregularidade "_s)
                 + u"fiscal do destinatário junto à SEFAZ."_s;
        break;
    case 303:
        pTexto = inicio + (pUsoDenegado ? u"Destinatário "_s : u"destinatário "_s)
                 + u"não habilitado a operar na UF."_s;
        break;
    default:
        pTexto.clear();
    }
}

} // namespace funcoes
