#include "finance/receivables/UDocurecDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Juros.h"
#include "core/funcoes/funcoes.ServicosPedido.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "finance/cash/UMovimenDao.h"
#include "finance/cash/USangriaDao.h"
#include "parameters/company/UParamtrocasDao.h"
#include "partners/records/UCartconDao.h"
#include "partners/records/UClienteDao.h"
#include "platform/EBase.h"
#include "sales/exchanges/UTroca_cab.h"

#include <QLocale>
#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeDocurec = u"TDocurecDao"_s;
const QDate g_dataZero(1899, 12, 30);

// The tracked columns read into the properties of the same name; the three optional ones came
// with later versions of the table.
const TColunasDao g_colunasDocurec = {
    {u"CODEMPRESA"_s, {}},
    {u"TIPODOCTO"_s, {}},
    {u"CODDOCTO"_s, {}},
    {u"DT_VENDA"_s, {}, TTipoColuna::DataHora},
    {u"DT_EMISSAO"_s, {}, TTipoColuna::DataHora},
    {u"DT_VENCIMENTO"_s, {}, TTipoColuna::DataHora},
    {u"CODMOEDA"_s, {}},
    {u"VALORVENDA"_s, {}, TTipoColuna::Real},
    {u"VALORDOCTO"_s, {}, TTipoColuna::Real},
    {u"VALORDESC"_s, {}, TTipoColuna::Real},
    {u"VALORPAGO"_s, {}, TTipoColuna::Real},
    {u"VALORDEVOL"_s, {}, TTipoColuna::Real},
    {u"NOSSONUMERO"_s, {}},
    {u"NUMORD"_s, {}},
    {u"NUMDOCORIG"_s, {}},
    {u"CODBANCO"_s, {}},
    {u"AGENCIA"_s, {}},
    {u"CONTA"_s, {}},
    {u"CODVENDEDOR"_s, {}},
    {u"CODCART"_s, {}},
    {u"COMISSAO"_s, {}, TTipoColuna::Real},
    {u"CONTACXA"_s, {}},
    {u"EMITIUBOLETA"_s, {}},
    {u"SIST_MANU"_s, {}},
    {u"SITUACAO"_s, {}},
    {u"OBSERVACAO"_s, {}},
    {u"CODOPER"_s, {}},
    {u"ORDEM"_s, {}},
    {u"QUANTITENS"_s, {}, TTipoColuna::Real},
    {u"TXANTECIP"_s, {}, TTipoColuna::Real},
    {u"DESPADIC"_s, {}, TTipoColuna::Real},
    {u"ANOTACOES"_s, {}, TTipoColuna::Memo},
    {u"NUMDOCBCO"_s, {}},
    {u"TIPOVINCULO"_s, {}},
    {u"CODPLANOVINCULO"_s, {}},
    {u"CODFORMAVINCULO"_s, {}},
    {u"TAXARETENCAO"_s, {}, TTipoColuna::Real},
    {u"CODPROJ"_s, {}, TTipoColuna::Inteiro},
    {u"DESCFINANC"_s, {}, TTipoColuna::Real},
    {u"CODCOBRADOR"_s, {}},
    {u"TXMANUTENCAO"_s, {}, TTipoColuna::Real},
    {u"GEROUREMESSA"_s, {}},
    {u"CODAUTORIZACAO"_s, {}},
    {u"DOCTOAUTORIZACAO"_s, {}},
    {u"INCLUIDOCTOSPEDF500"_s, {}, TTipoColuna::Inteiro, true},
    {u"STATUS_BOLETO"_s, {}, TTipoColuna::Inteiro, true},
    {u"QRCODE_BOLETO"_s, {}, TTipoColuna::Texto, true},
};

// The insert's columns: every one but ACRESCIMOBOLETO, ACRESCIMOREMESSA, NEGATIVADO and
// VALORORIGABATIMENTO.
const QStringList g_colunasInsercao = {
    u"CODEMPRESA"_s,
    u"CODCLIENTE"_s,
    u"TIPODOCTO"_s,
    u"CODDOCTO"_s,
    u"DT_VENDA"_s,
    u"DT_EMISSAO"_s,
    u"DT_VENCIMENTO"_s,
    u"CODMOEDA"_s,
    u"VALORVENDA"_s,
    u"VALORDOCTO"_s,
    u"VALORDESC"_s,
    u"VALORPAGO"_s,
    u"VALORDEVOL"_s,
    u"NOSSONUMERO"_s,
    u"NUMORD"_s,
    u"NUMDOCORIG"_s,
    u"CODBANCO"_s,
    u"AGENCIA"_s,
    u"CONTA"_s,
    u"CODVENDEDOR"_s,
    u"CODCART"_s,
    u"COMISSAO"_s,
    u"CONTACXA"_s,
    u"EMITIUBOLETA"_s,
    u"SIST_MANU"_s,
    u"SITUACAO"_s,
    u"OBSERVACAO"_s,
    u"CODOPER"_s,
    u"ORDEM"_s,
    u"QUANTITENS"_s,
    u"TXANTECIP"_s,
    u"DESPADIC"_s,
    u"ANOTACOES"_s,
    u"NUMDOCBCO"_s,
    u"TIPOVINCULO"_s,
    u"CODVINCULO"_s,
    u"CODPLANOVINCULO"_s,
    u"CODFORMAVINCULO"_s,
    u"TAXARETENCAO"_s,
    u"CODPROJ"_s,
    u"DESCFINANC"_s,
    u"CODCOBRADOR"_s,
    u"TXMANUTENCAO"_s,
    u"GEROUREMESSA"_s,
    u"CODAUTORIZACAO"_s,
    u"DOCTOAUTORIZACAO"_s,
    u"CODBANDEIRA"_s,
    u"CODPRODUTOBANDEIRA"_s,
    u"INCLUIDOCTOSPEDF500"_s,
    u"STATUS_BOLETO"_s,
    u"QRCODE_BOLETO"_s,
};

/// Binds a property value by its own type; a date that is not set is the day zero, and
/// pSoData drops the time of day. An invalid value (no object) binds null.
void ligaValor(TFbParametro pParametro, const QString &pColuna, const QVariant &pValor,
               bool pSoData)
{
    if (!pValor.isValid()) {
        pParametro.Clear();
        return;
    }
    switch (pValor.typeId()) {
    case QMetaType::QDateTime: {
        QDateTime momento = pValor.toDateTime();
        if (!momento.isValid())
            momento = QDateTime(g_dataZero, QTime(0, 0));
        if (pSoData)
            pParametro.AsDate(momento.date());
        else
            pParametro.AsDateTime(momento);
        return;
    }
    case QMetaType::Double:
        pParametro.AsFloat(pValor.toDouble());
        return;
    case QMetaType::Int:
        pParametro.AsInteger(pValor.toInt());
        return;
    default:
        if (pColuna == u"ANOTACOES"_s)
            pParametro.AsMemo(pValor.toString());
        else
            pParametro.AsString(pValor.toString());
    }
}

QString codigoCliente(const TDocurec &pDoc)
{
    return pDoc.TemCliente() ? pDoc.Cliente().Codcliente : QString();
}

/// The class name of an error, for the messages that name it.
QString nomeDaClasse(const std::exception &pErro)
{
    int estado = 0;
    const std::unique_ptr<char, void (*)(void *)> nome(
        abi::__cxa_demangle(typeid(pErro).name(), nullptr, nullptr, &estado), std::free);
    return QString::fromLatin1(estado == 0 && nome ? nome.get() : typeid(pErro).name());
}

bool ehData(const QString &pColuna)
{
    return pColuna.startsWith(u"DT_"_s);
}

} // namespace

bool TDocurecDao::FInsere(const TDocurec &vpObjDocurec) const
{
    QStringList parametros;
    for (const QString &coluna : g_colunasInsercao)
        parametros << u':' + coluna;
    const QString sql = u"INSERT INTO DOCUREC (%1) VALUES (%2)"_s.arg(
        g_colunasInsercao.join(u", "_s), parametros.join(u", "_s));
    ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            for (const QString &coluna : g_colunasInsercao) {
                TFbParametro p = q.ParamByName(coluna);
                if (coluna == u"CODCLIENTE"_s) {
                    const QString codigo = codigoCliente(vpObjDocurec);
                    p.AsString(codigo.trimmed().isEmpty() ? vpObjDocurec.CodCliente() : codigo);
                } else if (coluna == u"CODVINCULO"_s) {
                    if (vpObjDocurec.Convenio())
                        p.AsString(vpObjDocurec.Convenio()->Codigo);
                    else
                        p.Clear();
                } else if (coluna == u"CODBANDEIRA"_s) {
                    p.AsString(vpObjDocurec.Bandeira() ? vpObjDocurec.Bandeira()->Codbandeira
                                                       : QString());
                } else if (coluna == u"CODPRODUTOBANDEIRA"_s) {
                    p.AsString(vpObjDocurec.ProdutoBandeira()
                                   ? vpObjDocurec.ProdutoBandeira()->Codprodutobandeira
                                   : QString());
                } else {
                    ligaValor(p, coluna, vpObjDocurec.GetValue(coluna), ehData(coluna));
                }
            }
        },
        TOperacaoDao::Insercao, g_classeDocurec);
    return true;
}

bool TDocurecDao::FInsereColecao(const TColDocurec &vpColeDocurec) const
{
    for (const TDocurec &docurec : vpColeDocurec)
        if (!FInsere(docurec))
            return false;
    return true;
}

bool TDocurecDao::FUpdate(const TDocurec &vpObjDocurec) const
{
    const QString sql = vpObjDocurec.RetornaSqlUpdate();
    if (sql.isEmpty())
        return false;
    // The row as it was read: a change of customer or code must reach that row.
    const TChaveDocurec chave = vpObjDocurec.ChaveLida().value_or(
        TChaveDocurec{vpObjDocurec.Codempresa(), codigoCliente(vpObjDocurec),
                      vpObjDocurec.Tipodocto(), vpObjDocurec.Coddocto()});
    ColunasDao::Executa(
        vConexao, sql,
        [&](TQueryBdeDbExpress &q) {
            for (const TCampoAlterado &campo : vpObjDocurec.UpdatedFields())
                ligaValor(q.ParamByName(campo.Coluna), campo.Coluna,
                          vpObjDocurec.GetValue(campo.Caminho), campo.Coluna == u"DT_VENCIMENTO"_s);
            q.ParamByName(u"pCODEMPRESA"_s).AsString(chave.Codempresa);
            q.ParamByName(u"pCODCLIENTE"_s).AsString(chave.Codcliente);
            q.ParamByName(u"pTIPODOCTO"_s).AsString(chave.Tipodocto);
            q.ParamByName(u"pCODDOCTO"_s).AsString(chave.Coddocto);
        },
        TOperacaoDao::Atualizacao, g_classeDocurec);
    return true;
}

bool TDocurecDao::FUpdateColecao(const TColDocurec &vpColeDocurec) const
{
    for (const TDocurec &docurec : vpColeDocurec)
        if (!docurec.UpdatedFields().isEmpty() && !FUpdate(docurec))
            return false;
    return true;
}

bool TDocurecDao::FDeleta(const QString &pCodempresa, const QString &pCodcliente,
                          const QString &pTipodocto, const QString &pCoddocto) const
{
    ColunasDao::Executa(
        vConexao,
        u"DELETE FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
        "TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
            q.ParamByName(u"CODCLIENTE"_s).AsString(pCodcliente);
            q.ParamByName(u"TIPODOCTO"_s).AsString(pTipodocto);
            q.ParamByName(u"CODDOCTO"_s).AsString(pCoddocto);
        },
        TOperacaoDao::Exclusao, g_classeDocurec);
    return true;
}

TDocurec TDocurecDao::PreencheObjeto(const TQueryBdeDbExpress &pQuery) const
{
    try {
        TDocurec docurec;
        ColunasDao::Le(pQuery, TObjeto(docurec), g_colunasDocurec);
        const QString codcliente = pQuery.FieldByName(u"CODCLIENTE"_s).AsString();
        docurec.setCliente(TClienteDao(vConexao).FRetorna(codcliente.trimmed()));
        const QString codvinculo = pQuery.FieldByName(u"CODVINCULO"_s).AsString().trimmed();
        docurec.setConvenio(codvinculo.isEmpty() ? std::nullopt
                                                 : TCartconDao(vConexao).FRetorna(codvinculo));
        docurec.DefineChaveLida(
            {docurec.Codempresa(), codcliente, docurec.Tipodocto(), docurec.Coddocto()});
        docurec.HashCodeFilho = fGeraHashCode(docurec, u"F"_s);
        docurec.HashCodePai = fGeraHashCode(docurec, u"P"_s);
        docurec.LimpaAlteracoes();
        return docurec;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao preencher objeto docurec.\r"_s + mensagemDe(e));
    }
}

QString TDocurecDao::fGeraHashCode(const TDocurec &vObj, const QString &vOpcao)
{
    QString sufixo = vObj.Coddocto().trimmed();
    if (vOpcao == u"P"_s) {
        const qsizetype hifen = sufixo.indexOf(u'-');
        sufixo = hifen < 0 ? QString() : sufixo.left(hifen + 1);
    }
    return vObj.Codempresa().trimmed() + codigoCliente(vObj).trimmed() + vObj.Tipodocto().trimmed()
           + sufixo;
}

std::optional<TColDocurec> TDocurecDao::le(const QString &pSql, const TCondicao &pCondicao) const
{
    TColDocurec lista;
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) { lista.PAdiciona(PreencheObjeto(q)); });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TDocurec> TDocurecDao::primeiro(const QString &pSql, const TCondicao &pCondicao) const
{
    // Only the first row is mapped: the others would cost a customer look-up each.
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    pCondicao.Aplica(qry);
    qry.Open();
    if (qry.Eof())
        return std::nullopt;
    return PreencheObjeto(qry);
}

std::optional<TDocurec> TDocurecDao::FRetorna(const QString &pCodempresa,
                                              const QString &pCodcliente, const QString &pTipodocto,
                                              const QString &pCoddocto) const
{
    return primeiro(u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                    "TIPODOCTO = :T AND CODDOCTO = :D"_s,
                    TCondicao()
                        .Valor(u"E"_s, pCodempresa)
                        .Valor(u"C"_s, pCodcliente)
                        .Valor(u"T"_s, pTipodocto)
                        .Valor(u"D"_s, pCoddocto));
}

std::optional<TDocurec> TDocurecDao::FRetorna(const QString &pCodempresa,
                                              const QString &pCodcliente,
                                              const QString &pNumDocOrigem) const
{
    return primeiro(u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                    "NUMDOCORIG = :N"_s,
                    TCondicao()
                        .Valor(u"E"_s, pCodempresa)
                        .Valor(u"C"_s, pCodcliente)
                        .Valor(u"N"_s, pNumDocOrigem));
}

std::optional<TDocurec> TDocurecDao::RetornaNumDocOrigem(const QString &pCodempresa,
                                                         const QString &pNumDocOrigem) const
{
    return primeiro(u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"_s,
                    TCondicao().Valor(u"E"_s, pCodempresa).Valor(u"N"_s, pNumDocOrigem));
}

std::optional<TColDocurec> TDocurecDao::FRetornaColecao(const QString &pCodempresa,
                                                        const QString &pNumDocOrigem) const
{
    return le(u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N"_s,
              TCondicao().Valor(u"E"_s, pCodempresa).Valor(u"N"_s, pNumDocOrigem));
}

std::optional<TColDocurec> TDocurecDao::FRetornaColecao(const QString &pCodempresa,
                                                        const QString &pNumDocOrigem,
                                                        const QString &pCodCliente,
                                                        const QString &pOrder) const
{
    QString sql = u"SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N AND "
                  "CODCLIENTE = :C"_s;
    if (!pOrder.trimmed().isEmpty()) {
        QStringList colunas;
        for (const QString &coluna : pOrder.split(u','))
            colunas << identificadorSql(coluna.trimmed());
        sql += u" ORDER BY "_s + colunas.join(u", "_s) + u" ASC"_s;
    }
    return le(sql, TCondicao()
                       .Valor(u"E"_s, pCodempresa)
                       .Valor(u"N"_s, pNumDocOrigem)
                       .Valor(u"C"_s, pCodCliente));
}

std::optional<TColDocurec> TDocurecDao::RetornaColecaoVP(const QString &pCodempresa,
                                                         const QString &pNumDocOrigem) const
{
    if (pCodempresa.trimmed().isEmpty() || pNumDocOrigem.trimmed().isEmpty())
        return std::nullopt;
    return FRetornaColecao(pCodempresa, pNumDocOrigem);
}

std::optional<TColDocurec> TDocurecDao::FRetornaColecao(const TCondicao &Where, bool vCartCon) const
{
    QString sql = vCartCon ? u"SELECT DOCUREC.* FROM DOCUREC INNER JOIN CARTCON ON "
                             "CARTCON.CODCLIENTE = DOCUREC.CODCLIENTE"_s
                           : u"SELECT * FROM DOCUREC"_s;
    if (!Where.Vazia())
        sql += u' ' + Where.LinhaWhere();
    return le(sql, Where);
}

std::optional<TDocurec> TDocurecDao::fRetorna(const TCondicao &pCondicao) const
{
    QString sql = u"SELECT * FROM DOCUREC"_s;
    if (!pCondicao.Vazia())
        sql += u' ' + pCondicao.LinhaWhere();
    return primeiro(sql, pCondicao);
}

std::unique_ptr<TQueryBdeDbExpress> TDocurecDao::FRetornaQuery(const TCondicao &Where) const
{
    try {
        auto qry = std::make_unique<TQueryBdeDbExpress>(vConexao);
        QString sql = u"SELECT * FROM DOCUREC"_s;
        if (!Where.Vazia())
            sql += u' ' + Where.LinhaWhere();
        qry->SQL(sql);
        Where.Aplica(*qry);
        qry->Open();
        return qry;
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao retornar query\r"_s + mensagemDe(e));
    }
}

std::optional<TDocurec> TDocurecDao::fRetorna(const QString &vCodAutorizacao,
                                              const QString &vDoctoAutorizacao) const
{
    return primeiro(u"SELECT * FROM DOCUREC WHERE TRIM(CODAUTORIZACAO) = :A AND "
                    "TRIM(DOCTOAUTORIZACAO) = :D"_s,
                    TCondicao().Valor(u"A"_s, vCodAutorizacao).Valor(u"D"_s, vDoctoAutorizacao));
}

std::optional<TDocurec> TDocurecDao::fRetornaDocurecCodAut(const QString &vCodAutorizacao) const
{
    return primeiro(u"SELECT * FROM DOCUREC WHERE TRIM(CODAUTORIZACAO) = :A"_s,
                    TCondicao().Valor(u"A"_s, vCodAutorizacao));
}

QString TDocurecDao::ConsultaDoctoAutorizacaoPorNumero(const QString &pDoctoAutrz,
                                                       const QDateTime &pDt_Emissao,
                                                       double pValorDocto) const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DOCTOAUTORIZACAO FROM DOCUREC WHERE DT_EMISSAO = :DT AND VALORDOCTO = :V "
                "AND TRIM(COALESCE(DOCTOAUTORIZACAO, '')) <> '' AND "
                "CAST(DOCTOAUTORIZACAO AS DOUBLE PRECISION) = CAST(:N AS DOUBLE PRECISION)"_s);
        qry.ParamByName(u"DT"_s).AsDateTime(pDt_Emissao);
        qry.ParamByName(u"V"_s).AsFloat(pValorDocto);
        qry.ParamByName(u"N"_s).AsString(pDoctoAutrz);
        qry.Open();
        return qry.Eof() ? QString() : qry.FieldByName(u"DOCTOAUTORIZACAO"_s).AsString();
    } catch (const std::exception &e) {
        throw EBase(u"Erro ao consultar o documento de autorização.\r"_s + mensagemDe(e) + u"\r"_s
                    + nomeDaClasse(e));
    }
}

bool TDocurecDao::verificaDocLiquidado(const QString &pNumDocOrigem, const QString &pCodEmpresa,
                                       const QString &pCodCliente) const
{
    const auto conta = [&](const QString &pSql, const TCondicao &pCondicao) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(pSql);
        pCondicao.Aplica(qry);
        qry.Open();
        return qry.Fields(0).AsInteger();
    };
    int quantos = conta(u"SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :N "
                        "AND SITUACAO IN ('2', '3')"_s,
                        TCondicao().Valor(u"E"_s, pCodEmpresa).Valor(u"N"_s, pNumDocOrigem));
    if (quantos == 0) {
        QString fatura;
        {
            TQueryBdeDbExpress qry(vConexao);
            qry.SQL(u"SELECT FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                    "AND NUMDOCORIG = :N"_s);
            qry.ParamByName(u"E"_s).AsString(pCodEmpresa);
            qry.ParamByName(u"C"_s).AsString(pCodCliente);
            qry.ParamByName(u"N"_s).AsString(pNumDocOrigem);
            qry.Open();
            if (!qry.Eof())
                fatura = qry.FieldByName(u"FATURA"_s).AsString();
        }
        // The receivables of the bill are "FT" documents whose code begins with its number.
        if (!fatura.trimmed().isEmpty())
            quantos = conta(u"SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = :E AND "
                            "CODCLIENTE = :C AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH :F "
                            "AND SITUACAO IN ('2', '3')"_s,
                            TCondicao()
                                .Valor(u"E"_s, pCodEmpresa)
                                .Valor(u"C"_s, pCodCliente)
                                .Valor(u"F"_s, fatura));
    }
    return quantos == 0;
}

TLimiteCredito TDocurecDao::RetornaLimiteCredito(const QString &pCodCliente,
                                                 const QString &pCodEmpresa, bool pFiltraEmpresa,
                                                 int pDiasCarencia) const
{
    TLimiteCredito resultado;
    funcoes::CarregaParametrosJuros(vConexao, funcoes::ParamJuros);
    QString sql = u"SELECT D.*, COALESCE(D.VALORDOCTO, 0) - COALESCE(D.VALORPAGO, 0) - "
                  "COALESCE(D.VALORDESC, 0) - COALESCE(D.VALORDEVOL, 0) AS VALORABERTO "
                  "FROM DOCUREC D WHERE D.CODCLIENTE = :C AND D.SITUACAO IN ('1', '3')"_s;
    TCondicao condicao;
    condicao.Valor(u"C"_s, pCodCliente);
    // Callers ask for every branch with the flag set.
    if (!pFiltraEmpresa) {
        sql += u" AND D.CODEMPRESA = :E"_s;
        condicao.Valor(u"E"_s, pCodEmpresa);
    }
    if (pDiasCarencia > 0) {
        sql += u" AND D.DT_VENCIMENTO < :LIMITE"_s;
        condicao.Valor(u"LIMITE"_s, QDate::currentDate().addDays(-pDiasCarencia));
    }
    const QDate dataMov = TSessao::getInstancia().DataMov();
    QDate dataCalculo = QDate::fromString(funcoes::DataMovimentoAtual, u"dd/MM/yyyy"_s);
    if (!dataCalculo.isValid())
        dataCalculo = dataMov;
    ColunasDao::percorre(
        vConexao, sql, [&](TQueryBdeDbExpress &q) { condicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            const double aberto = q.FieldByName(u"VALORABERTO"_s).AsFloat();
            const QDateTime vencimento = q.FieldByName(u"DT_VENCIMENTO"_s).AsDateTime();
            if (vencimento.date() >= dataMov) {
                resultado.ValorTotal += aberto;
                return;
            }
            funcoes::RegJurosDocumento juros;
            funcoes::CalculaJurosDocumento(
                q.FieldByName(u"SITUACAO"_s).AsString(), q.FieldByName(u"CODEMPRESA"_s).AsString(),
                q.FieldByName(u"TIPODOCTO"_s).AsString(), vencimento,
                QDateTime(dataCalculo, QTime(0, 0)), aberto,
                q.FieldByName(u"CODDOCTO"_s).AsString(), q.FieldByName(u"CODCLIENTE"_s).AsString(),
                vConexao, juros);
            const double vencido = aberto + juros.ValorJuros + juros.ValorAcrescimo;
            resultado.ValorVencido += vencido;
            resultado.ValorTotal += vencido;
        });
    return resultado;
}

bool TDocurecDao::BoletoAbertoNaoEnviadoBanco(const QString &pCodBanco) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM DOCUREC WHERE CODBANCO = :B AND NOSSONUMERO IS NOT NULL AND "
            "NOSSONUMERO <> '' AND SITUACAO IN ('1', '3') AND COALESCE(GEROUREMESSA, '') <> 'S' "
            "AND COALESCE(STATUS_BOLETO, 0) = 0"_s);
    qry.ParamByName(u"B"_s).AsString(pCodBanco);
    qry.Open();
    return !qry.Eof();
}

// ---------------------------------------------------------------- exchange deductions

namespace {

/// The shortest decimal form with the workstation's separator.
QString numeroCurto(double pValor)
{
    return QLocale().toString(pValor, 'g', QLocale::FloatingPointShortest);
}

/// The message, a carriage return and the class name of the error, keeping the engine's codes.
[[noreturn]] void relancaComClasse(const std::exception &pErro)
{
    lancaMantendoCodigos(mensagemDe(pErro) + u"\r"_s + nomeDaClasse(pErro), pErro);
}

} // namespace

namespace {

/// The origin invoice of a sale (type, series and number) with receivables on its day; the
/// customer must match too unless the exchange is being deleted.
QString notaDeOrigemDocurec(TFbConexao &pConexao, const QString &pCodPedido, bool pMesmoCliente)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u"SELECT FIRST 1 N.TIPOPEDIDO, N.SERIE, N.NUMNF FROM NFSAIDC N WHERE "
            "N.CODPEDIDO = :CODPEDIDO AND EXISTS (SELECT 1 FROM DOCUREC D WHERE "
            "D.CODEMPRESA = N.CODEMPRESA AND D.DT_EMISSAO = N.DT_EMISSAO"_s
            + (pMesmoCliente ? u" AND D.CODCLIENTE = N.CODCLIENTE)"_s : u")"_s));
    qry.ParamByName(u"CODPEDIDO"_s).AsString(pCodPedido);
    qry.Open();
    if (qry.Eof())
        return {};
    return qry.FieldByName(u"TIPOPEDIDO"_s).AsString() + qry.FieldByName(u"SERIE"_s).AsString()
           + qry.FieldByName(u"NUMNF"_s).AsString();
}

} // namespace

QString TDocurecDao::ConsultaDoctoOrigem(const QString &pCodDocOrigem) const
{
    return notaDeOrigemDocurec(vConexao, pCodDocOrigem, true);
}

QString TDocurecDao::numeroOrigem(const TTroca_item &pItem, const QString &pCodEmpresaTroca,
                                  bool pExclusao) const
{
    if (pItem.Tipodoctoorigem == u"56"_s)
        return notaDeOrigemDocurec(vConexao, pItem.Coddoctoorigem, !pExclusao);
    if (pItem.Tipodoctoorigem == u"65"_s)
        return u"OS"_s + pItem.Coddoctoorigem;
    QString id;
    // Without the service-order tables no sale can come from a closed service order.
    TQueryBdeDbExpress catalogo(vConexao);
    if (catalogo.TabelaExiste(u"OS_OSCABECALHO"_s) && catalogo.TabelaExiste(u"OS_OSENCERRAMENTO"_s))
        funcoes::RetornaIdOrdemServico(vConexao, pItem.Tipodoctoorigem, pItem.Coddoctoorigem,
                                       pItem.Codclienteorigem, pCodEmpresaTroca, id);
    if (!id.trimmed().isEmpty())
        return u"OS"_s + funcoes::StrZero(id.trimmed(), 8);
    return pItem.Tipodoctoorigem + pItem.Coddoctoorigem;
}

void TDocurecDao::ValidaItensSemAbatimento(const QString &pNumDocOrigem,
                                           const QString &pCodEmpresa,
                                           const QString &pCodCliente, const QString &pTipo,
                                           const QString &pValor)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT MAX(VALORVENDA) AS VENDA, SUM(COALESCE(VALORPAGO, 0)) AS PAGO, "
            "SUM(CASE WHEN COALESCE(SITUACAO, '') NOT IN ('1', '6') OR "
            "(COALESCE(TRIM(NOSSONUMERO), '') <> '' AND COALESCE(GEROUREMESSA, 'N') <> 'S') "
            "THEN 1 ELSE 0 END) AS IMPEDEM FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
            "CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.ParamByName(u"NUMDOCORIG"_s).AsString(pNumDocOrigem);
    qry.Open();
    if (qry.Eof() || qry.FieldByName(u"IMPEDEM"_s).AsInteger() == 0)
        return;
    const double aberto =
        qry.FieldByName(u"VENDA"_s).AsFloat() - qry.FieldByName(u"PAGO"_s).AsFloat();
    vListaItens << QStringList{pNumDocOrigem, pCodEmpresa, pCodCliente, pTipo, pValor,
                               numeroCurto(aberto)}
                       .join(u'/');
}

void TDocurecDao::AtualizaMovimentacaoAbatimento(const QString &pCodempresa,
                                                 const QString &pCodcliente,
                                                 const QString &pNumDocOrigem) const
{
    TEscopoTransacao transacao(vConexao);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"UPDATE MOVIREC M SET M.TIPOMOV = '09' WHERE M.CODEMPRESA = :CODEMPRESA AND "
            "M.CODCLIENTE = :CODCLIENTE AND EXISTS (SELECT 1 FROM DOCUREC D WHERE "
            "D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE = M.CODCLIENTE AND "
            "D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO AND "
            "D.NUMDOCORIG = :NUMDOCORIG AND D.VALORDOCTO = 0)"_s);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodcliente);
    qry.ParamByName(u"NUMDOCORIG"_s).AsString(pNumDocOrigem);
    qry.ExecSql();
    transacao.Confirma();
}

bool TDocurecDao::InsereAlteraAbatimentoFinanceiro(const TTroca_cab *pTroca, bool)
{
    vListaItens.clear();
    if (!pTroca)
        return false;
    // The whole exchange is one unit: a failing item takes back the items before it.
    TEscopoTransacao transacao(vConexao);
    try {
        for (qsizetype i = 0; i < pTroca->ItensTroca.size(); ++i) {
            const TTroca_item &item = pTroca->ItensTroca.Retorna(i);
            const QString numero = numeroOrigem(item, pTroca->Codempresa, false);
            TQueryBdeDbExpress existe(vConexao);
            existe.SQL(u"SELECT FIRST 1 1 FROM DOCUREC WHERE NUMDOCORIG = :NUMDOCORIG AND "
                       "CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE"_s);
            existe.ParamByName(u"NUMDOCORIG"_s).AsString(numero);
            existe.ParamByName(u"CODEMPRESA"_s).AsString(pTroca->Codempresa);
            existe.ParamByName(u"CODCLIENTE"_s).AsString(item.Codclienteorigem);
            existe.Open();
            if (!existe.Eof()) {
                try {
                    ValidaItensSemAbatimento(numero, pTroca->Codempresa, item.Codclienteorigem,
                                             item.Tipodoctoorigem, numeroCurto(item.Valor));
                    AtualizaMovimentacaoAbatimento(pTroca->Codempresa, item.Codclienteorigem,
                                                   numero);
                    TQueryBdeDbExpress proc(vConexao);
                    proc.SQL(u"EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL(:NUMDOCORIG, "
                             ":CODEMPRESA, :CODCLIENTE, :VALOR)"_s);
                    proc.ParamByName(u"NUMDOCORIG"_s).AsString(numero);
                    proc.ParamByName(u"CODEMPRESA"_s).AsString(item.Codempresadoctoorigem);
                    proc.ParamByName(u"CODCLIENTE"_s).AsString(item.Codclienteorigem);
                    proc.ParamByName(u"VALOR"_s).AsFloat(item.Valor);
                    proc.ExecSql();
                } catch (const std::exception &e) {
                    relancaComClasse(e);
                }
                continue;
            }
            const auto parametros = TParamtrocasDao(vConexao).FRetorna();
            const QString conta = parametros ? parametros->AbaterFinanceiroContaCxDev : QString();
            TQueryBdeDbExpress cliente(vConexao);
            cliente.SQL(u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE"_s);
            cliente.ParamByName(u"CODCLIENTE"_s).AsString(item.Codclienteorigem);
            cliente.Open();
            const QString nome = cliente.Eof() ? QString()
                                               : cliente.FieldByName(u"NOME"_s).AsString();
            TMovimenDao(vConexao).RealizaDevCxa(
                item.Codempresadoctoorigem, conta,
                u"Ref. Devolução de troca nº "_s + item.Idtroca + u" do Pedido "_s
                    + item.Tipodoctoorigem + u" - "_s + item.Coddoctoorigem + u" de "_s + nome
                    + u";"_s,
                item.Tipodoctoorigem + item.Coddoctoorigem, u"D"_s, item.Valor);
            TSangriaDao(vConexao).RealizaDevCxa(item.Codempresadoctoorigem, item.Coddoctoorigem,
                                                item.Idtroca, item.Valor);
        }
        transacao.Confirma();
    } catch (const std::exception &e) {
        relancaComClasse(e);
    }
    return true;
}

bool TDocurecDao::ExcluiAbatimentoFinanceiro(const QString &pIDTroca)
{
    TQueryBdeDbExpress itens(vConexao);
    itens.SQL(u"SELECT I.CODDOCTOORIGEM, I.TIPODOCTOORIGEM, I.CODCLIENTEORIGEM, C.CODEMPRESA "
              "FROM TROCA_ITEM I JOIN TROCA_CAB C ON C.IDTROCA = I.IDTROCA "
              "WHERE I.IDTROCA = :IDTROCA"_s);
    itens.ParamByName(u"IDTROCA"_s).AsString(pIDTroca);
    QList<std::pair<TTroca_item, QString>> lidos;
    for (itens.Open(); !itens.Eof(); itens.Next()) {
        TTroca_item item;
        item.Idtroca = pIDTroca;
        item.Coddoctoorigem = itens.FieldByName(u"CODDOCTOORIGEM"_s).AsString();
        item.Tipodoctoorigem = itens.FieldByName(u"TIPODOCTOORIGEM"_s).AsString();
        item.Codclienteorigem = itens.FieldByName(u"CODCLIENTEORIGEM"_s).AsString();
        lidos.append({item, itens.FieldByName(u"CODEMPRESA"_s).AsString()});
    }
    itens.Close();
    if (lidos.isEmpty())
        return false;

    TEscopoTransacao transacao(vConexao);
    for (const auto &[item, codEmpresa] : std::as_const(lidos)) {
        const QString numero = numeroOrigem(item, codEmpresa, true);
        if (numero.isEmpty())
            continue;
        TQueryBdeDbExpress primeiro(vConexao);
        primeiro.SQL(u"SELECT FIRST 1 CODEMPRESA, CODCLIENTE FROM DOCUREC "
                     "WHERE NUMDOCORIG = :NUMDOCORIG"_s);
        primeiro.ParamByName(u"NUMDOCORIG"_s).AsString(numero);
        primeiro.Open();
        if (primeiro.Eof())
            continue;
        try {
            TQueryBdeDbExpress restaura(vConexao);
            restaura.SQL(u"UPDATE DOCUREC SET VALORDOCTO = VALORORIGABATIMENTO, SITUACAO = '1', "
                         "VALORORIGABATIMENTO = 0 WHERE NUMDOCORIG = :NUMDOCORIG AND "
                         "CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                         "COALESCE(GEROUREMESSA, 'N') <> 'S' AND "
                         "VALORDOCTO < VALORORIGABATIMENTO"_s);
            restaura.ParamByName(u"NUMDOCORIG"_s).AsString(numero);
            restaura.ParamByName(u"CODEMPRESA"_s)
                .AsString(primeiro.FieldByName(u"CODEMPRESA"_s).AsString());
            restaura.ParamByName(u"CODCLIENTE"_s)
                .AsString(primeiro.FieldByName(u"CODCLIENTE"_s).AsString());
            restaura.ExecSql();
        } catch (const std::exception &e) {
            lancaMantendoCodigos(u"Erro ao atualizar abatimento: "_s + mensagemDe(e), e);
        }
    }
    transacao.Confirma();
    return true;
}
