#include "core/funcoes/funcoes.Abertura.h"

#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Interno.h"
#include "core/log/Util.LogArquivo.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/EBase.h"

#include <QVariant>

#include <vector>

using namespace Qt::StringLiterals;

namespace funcoes {

namespace {

using interno::dataDe;
using interno::dataHoraDe;
using UClassFuncoes::TFuncoes::StrZero;

// One condition line; with a parameter it is written only when its value was given.
struct TFiltro
{
    QString condicao;
    QString parametro;
    QVariant valor;
};

// The parameter a condition names after its ':' (none when it has no ':').
QString parametroDe(const QString &pCondicao)
{
    const qsizetype inicio = pCondicao.indexOf(u':');
    if (inicio < 0)
        return QString();
    qsizetype fim = inicio + 1;
    while (fim < pCondicao.size()
           && (pCondicao.at(fim).isLetterOrNumber() || pCondicao.at(fim) == u'_'))
        ++fim;
    return pCondicao.mid(inicio + 1, fim - inicio - 1);
}

TFiltro filtro(const QString &pCondicao, const QVariant &pValor)
{
    return {pCondicao, parametroDe(pCondicao), pValor};
}

TFiltro texto(const QString &pCondicao, const QString &pValor)
{
    return filtro(pCondicao, pValor.isEmpty() ? QVariant() : QVariant(pValor));
}

TFiltro dataAbertura(const QString &pCondicao, const QString &pValor)
{
    return filtro(pCondicao, pValor.isEmpty() ? QVariant() : QVariant(dataDe(pValor)));
}

TFiltro dataHoraAbertura(const QString &pCondicao, const QString &pValor)
{
    return filtro(pCondicao, pValor.isEmpty() ? QVariant() : QVariant(dataHoraDe(pValor)));
}

// A condition written whatever the values; its parameter, if any, takes pValor.
TFiltro sempre(const QString &pCondicao, const QVariant &pValor = QVariant(true))
{
    return filtro(pCondicao, pValor);
}

bool abre(TQueryBdeDbExpress &pQuery, const QStringList &pCabeca,
          const std::vector<TFiltro> &pFiltros, const QString &pPrimeiro, const QString &pDemais)
{
    pQuery.Close();
    pQuery.SQL().clear();
    pQuery.SQL() << pCabeca;
    std::vector<const TFiltro *> dados;
    for (const TFiltro &filtro : pFiltros) {
        if (!filtro.valor.isValid())
            continue;
        pQuery.SQL() << (dados.empty() ? pPrimeiro : pDemais) + filtro.condicao;
        dados.push_back(&filtro);
    }
    for (const TFiltro *filtro : dados) {
        if (filtro->parametro.isEmpty())
            continue;
        if (filtro->valor.typeId() == QMetaType::QDate)
            pQuery.ParamByName(filtro->parametro).AsDate(filtro->valor.toDate());
        else
            pQuery.ParamByName(filtro->parametro).Value(filtro->valor);
    }
    pQuery.Open();
    return !pQuery.Eof();
}

} // namespace

bool AbreLoteMovBaixa(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa,
                      const QString &pTipoMov, const QString &pDocumento, const QString &pCodProd,
                      const QString &pCodLote, const QString &pDtMovimento, int pIdItem)
{
    return abre(
        pQuery, {u"SELECT * FROM LOTEMOVBAIXA"_s},
        {texto(u"CODEMPRESA = :PCODEMPRESA"_s, pCodEmpresa),
         texto(u"TIPOMOV = :PTIPOMOV"_s, pTipoMov), texto(u"DOCUMENTO = :PDOCUMENTO"_s, pDocumento),
         texto(u"CODPROD = :PCODPROD"_s, pCodProd), texto(u"CODLOTE = :PCODLOTE"_s, pCodLote),
         dataAbertura(u"Dt_Movimento = :PDt_Movimento"_s, pDtMovimento),
         filtro(u"ID_ITEM = :PID_ITEM"_s, pIdItem > 0 ? QVariant(pIdItem) : QVariant())},
        u"WHERE "_s, u"AND "_s);
}

bool AbreLotes(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoMov,
               const QString &pCodFornec, const QString &pDocumento, const QString &pCodProd,
               const QString &pCodLote, const QString &pDtEntrada)
{
    return abre(
        pQuery, {u"SELECT * FROM LOTES"_s},
        {texto(u"CODEMPRESA = :PCODEMPRESA"_s, pCodEmpresa),
         texto(u"TIPOMOV = :PTIPOMOV"_s, pTipoMov), texto(u"CODFORNEC = :PCODFORNEC"_s, pCodFornec),
         texto(u"DOCUMENTO = :PDOCUMENTO"_s, pDocumento), texto(u"CODPROD = :PCODPROD"_s, pCodProd),
         texto(u"CODLOTE = :PCODLOTE"_s, pCodLote),
         dataAbertura(u"Dt_Entrada = :PDt_Entrada"_s, pDtEntrada)},
        u"WHERE "_s, u"AND "_s);
}

bool AbrePedidoC(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoPedido,
                 const QString &pCodPedido, const QString &pCodCliente)
{
    return abre(pQuery, {u"Select * From PedidoC"_s},
                {sempre(u"CodEmpresa =:PCodEmpresa"_s, StrZero(pCodEmpresa, 2)),
                 sempre(u"Coalesce(Faturado, \"N\") <> \"X\""_s),
                 texto(u"TipoPedido = :PTipoPedido"_s, pTipoPedido),
                 texto(u"CodPedido = :PCodPedido"_s, pCodPedido),
                 texto(u"CodCliente = :PCodCliente"_s, pCodCliente)},
                u"Where "_s, u"And "_s);
}

bool AbrePedidoi(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoPedido,
                 const QString &pCodPedido, const QString &pCodCliente, const QString &pCodProd,
                 const QString &pCodGrade)
{
    return abre(pQuery, {u"SELECT * FROM PEDIDOI"_s},
                {sempre(u"(CODEMPRESA = :PCODEMPRESA)"_s, StrZero(pCodEmpresa, 2)),
                 sempre(u"(COALESCE(CANCELADO, \"N\") = \"N\")"_s),
                 texto(u"(TIPOPEDIDO = :PTIPOPEDIDO)"_s, pTipoPedido),
                 texto(u"(CODPEDIDO = :PCODPEDIDO)"_s, pCodPedido),
                 texto(u"(CODCLIENTE = :PCODCLIENTE)"_s, pCodCliente),
                 texto(u"(CODPROD = :PCODPROD)"_s, pCodProd),
                 texto(u"(CODGRADE = :PCODGRADE)"_s, pCodGrade)},
                u"WHERE "_s, u"AND "_s);
}

bool AbreMoviPag(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pTipoDocto,
                 const QString &pCodDocto, const QString &pCodFornec, const QString &pTipoMov,
                 const QString &pNumOrd, const QString &pDtMovimento, const QString &pDtVencimento)
{
    return abre(pQuery, {u"Select * From MoviPag"_s},
                {texto(u"(CodEmpresa = :PCodEmpresa)"_s, pCodEmpresa),
                 texto(u"(TipoDocto = :PTipoDocto)"_s, pTipoDocto),
                 texto(u"(CodDocto = :PCodDocto)"_s, pCodDocto),
                 texto(u"(CodFornec = :PCodFornec)"_s, pCodFornec),
                 texto(u"(TipoMov = :PTipoMov)"_s, pTipoMov),
                 texto(u"(NumOrd = :PNumOrd)"_s, pNumOrd),
                 dataAbertura(u"(Dt_Movimento = :PDt_Movimento)"_s, pDtMovimento),
                 dataAbertura(u"(Dt_Vencimento = :PDt_Vencimento)"_s, pDtVencimento)},
                u"Where "_s, u"And "_s);
}

bool AbreProduto(TQueryBdeDbExpress &pQuery, const QString &pCodProd)
{
    return abre(pQuery, {u"Select * From Produto"_s}, {texto(u"CodProd = :PCodProd"_s, pCodProd)},
                u"Where "_s, u"And "_s);
}

bool AbreCliente(TQueryBdeDbExpress &pQuery, const QString &pCodCliente)
{
    return abre(pQuery, {u"Select * From Cliente"_s},
                {texto(u"CodCliente = :PCodCliente"_s, pCodCliente)}, u"Where "_s, u"And "_s);
}

bool AbreConsignacao(TQueryBdeDbExpress &pQuery, const QString &pTabela, const QString &pCodEmpresa,
                     const QString &pCodigoAgente, const QString &pTipoAgente,
                     const QString &pDocumento, const QString &pTipoMovConsig,
                     const QString &pCodProd, const QString &pSequencia,
                     const QString &pDocumentoBaixado)
{
    // The table name reaches the text: it must be a table of the catalogue.
    const QString tabela = identificadorSql(pTabela);
    if (!VerificaTabelaExiste(pQuery.Conexao(), tabela))
        throw EBase(u"Tabela "_s + tabela + u" não encontrada no banco de dados."_s);
    return abre(pQuery, {u"Select * From "_s + tabela},
                {texto(u"(CodEmpresa = :PCodEmpresa)"_s, pCodEmpresa),
                 texto(u"(CodigoAgente = :PCodAgente)"_s, pCodigoAgente),
                 texto(u"(TipoAgente = :PTipoAgente)"_s, pTipoAgente),
                 texto(u"(Documento = :PDocumento)"_s, pDocumento),
                 texto(u"(TipoMovConsig = :PTipoMovConsig)"_s, pTipoMovConsig),
                 texto(u"(CodProd = :PCodProd)"_s, pCodProd),
                 texto(u"(Sequencia = :PSequencia)"_s, pSequencia),
                 texto(u"(DocumentoBaixado = :PDocBaixado)"_s, pDocumentoBaixado)},
                u"Where "_s, u"And "_s);
}

bool AbreMoviBan(TQueryBdeDbExpress &pQuery, const QString &pCodEmpresa, const QString &pCodBanco,
                 const QString &pCodAgen, const QString &pConta, const QString &pDataMov,
                 const QString &pNumOrd, const QString &pTipoLanc, const QString &pNumDoc)
{
    try {
        return abre(
            pQuery, {u"Select * From MoviBan"_s},
            {sempre(u" CodBanco = :PCodBanco "_s, pCodBanco),
             sempre(u" CodAgen = :PCodAgen "_s, pCodAgen), sempre(u" Conta = :PConta "_s, pConta),
             texto(u"CodEmpresa = :PCodEmpresa"_s, pCodEmpresa),
             dataAbertura(u"DataMov = :PDataMov"_s, pDataMov),
             texto(u"NumOrd = :PNumOrd"_s, pNumOrd), texto(u"TipoLanc = :PTipoLanc"_s, pTipoLanc),
             texto(u"NumDoc = :PNumDoc"_s, pNumDoc)},
            u" Where "_s, u"And "_s);
    } catch (const std::exception &e) {
        // The callers read false as "no movement"; the reason goes to the log.
        Util::LogArquivo::Log().ErroExcecao(nullptr, e);
        return false;
    }
}

bool AbreMvGeralProduto(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                        const QString &pTipoAgente, const QString &pCodigoAgente,
                        const QString &pDocumento, const QString &pCodProd,
                        const QString &pCodGrade, const QString &pDtMovimento,
                        const QString &pTipoMov)
{
    return abre(
        pConsulta, {u"Select *"_s, u"From MvGeral"_s},
        {sempre(u"CodEmpresa = :PCodEmpresa"_s, StrZero(pCodEmpresa, 2)),
         texto(u"CodProd = :PCodProd"_s, pCodProd.isEmpty() ? QString() : StrZero(pCodProd, 6)),
         texto(u"CodGrade = :PCodGrade"_s, pCodGrade),
         texto(u"TipoAgente = :PTipoAgente"_s, pTipoAgente),
         texto(u"CodigoAgente = :PCodigoAgente"_s, pCodigoAgente),
         texto(u"Documento = :PDocumento"_s, pDocumento),
         dataHoraAbertura(u"Dt_Movimento = :PDt_Movimento"_s, pDtMovimento),
         texto(u"TipoMov = :PTipoMov"_s, pTipoMov)},
        u"Where "_s, u"And "_s);
}

bool AbreDocuRec(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                 const QString &pCodCliente, const QString &pTipoDocto, const QString &pCodDocto,
                 const QString &pDtEmissao, const QString &pNossoNumero, const QString &pNumDocOrig)
{
    // A document made by invoicing carries the number inside a longer code.
    const bool fatura = pTipoDocto == u"FT"_s;
    const TFiltro documento = fatura
                                  ? texto(u"(CODDOCTO LIKE :PCODDOCTO)"_s,
                                          pCodDocto.isEmpty() ? QString() : u'%' + pCodDocto + u'%')
                                  : texto(u"(CODDOCTO = :PCODDOCTO)"_s, pCodDocto.trimmed());
    return abre(pConsulta, {u"SELECT * FROM DOCUREC"_s},
                {texto(u"(CODEMPRESA = :PCODEMPRESA)"_s, pCodEmpresa),
                 texto(u"(CODCLIENTE = :PCODCLIENTE)"_s, pCodCliente),
                 texto(u"(TIPODOCTO = :PTIPODOCTO)"_s, pTipoDocto), documento,
                 texto(u"(NOSSONUMERO = :PNOSSONUMERO)"_s, pNossoNumero),
                 dataAbertura(u"(DT_EMISSAO = :PDT_MOVIMENTO)"_s, pDtEmissao),
                 texto(u"(NUMDOCORIG = :PNUMDOCORIG)"_s, pNumDocOrig)},
                u"WHERE "_s, u"AND "_s);
}

bool AbreMoviRec(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                 const QString &pCodCliente, const QString &pTipoDocto, const QString &pCodDocto,
                 const QString &pTipoMov, const QString &pDtMovimento, const QString &pNumOrd)
{
    return abre(pConsulta, {u"Select * From MoviRec"_s},
                {texto(u"(CodEmpresa = :PCodEmpresa)"_s, pCodEmpresa),
                 texto(u"(CodCliente = :PCodCliente)"_s, pCodCliente),
                 texto(u"(TipoDocto = :PTipoDocto)"_s, pTipoDocto),
                 texto(u"(CodDocto = :PCodDocto)"_s, pCodDocto),
                 texto(u"(TipoMov = :PTipoMov)"_s, pTipoMov),
                 dataAbertura(u"(Dt_Movimento = :PDt_Movimento)"_s, pDtMovimento),
                 texto(u"(NumOrd = :PNumOrd)"_s, pNumOrd)},
                u"Where "_s, u"And "_s);
}

bool AbreDocuRecLiquidacao(TQueryBdeDbExpress &pConsulta, const QString &pCodEmpresa,
                           const QString &pCodCliente, const QString &pTipoDocto,
                           const QString &pCodDocto, const QString &pDtEmissao,
                           const QString &pNossoNumero, const QString &pNumDocOrig)
{
    return abre(pConsulta, {u" Select DocuRec.*"_s, u" From   DocuRec"_s},
                {texto(u"(DocuRec.CodEmpresa = :PCodEmpresa)"_s, pCodEmpresa),
                 texto(u"(DocuRec.CodCliente = :PCodCliente)"_s, pCodCliente),
                 texto(u"(DocuRec.TipoDocto = :PTipoDocto)"_s, pTipoDocto),
                 texto(u"(DocuRec.CodDocto = :PCodDocto)"_s, pCodDocto),
                 texto(u"(DocuRec.NossoNumero = :PNossoNumero)"_s, pNossoNumero),
                 dataAbertura(u"(DocuRec.DT_Emissao = :PDT_Movimento)"_s, pDtEmissao),
                 texto(u"(DocuRec.NumDocOrig = :PNumDocOrig)"_s, pNumDocOrig)},
                u"Where "_s, u"And "_s);
}

QDateTime DataHoraServidor(TFbConexao &pConexao)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(u" select current_timestamp from rdb$database "_s);
    qry.Open();
    return qry.FieldByName(u"current_timestamp"_s).AsDateTime();
}

QString MensagemCampoInexistente(const QString &pErro)
{
    const QString tabela = pErro.left(std::max<qsizetype>(0, pErro.indexOf(u':')));
    const qsizetype inicio = pErro.indexOf(u" FIELD "_s, 0, Qt::CaseInsensitive);
    QString campo;
    if (inicio >= 0) {
        const qsizetype depois = inicio + 7;
        const qsizetype fim = pErro.indexOf(u" NOT "_s, depois, Qt::CaseInsensitive);
        campo = fim < 0 ? pErro.mid(depois) : pErro.mid(depois, fim - depois);
    }
    QString mensagem =
        u"Atenção a Tabela "_s + tabela + u" está sem o seguinte campo -> "_s + campo;
    return mensagem.remove(u'\'');
}

void SalvaEstadoQuery(TQueryBdeDbExpress &pQuery, QString &pSQL, QStringList &pParametros,
                      bool &pSalvouAtivo, bool &pSalvouParametros, bool &pSalvouSQL,
                      TPosicaoQuery &pPosicao)
{
    pSalvouAtivo = pSalvouParametros = pSalvouSQL = false;
    pPosicao.reset();
    // The lines as they stand: a blank added per line would grow the text at every save.
    pSQL = pQuery.Texto();
    pSalvouSQL = true;
    try {
        const int quantidade = pQuery.ParamCount();
        bool todosNulos = quantidade > 0;
        for (int i = 0; i < quantidade && todosNulos; ++i)
            todosNulos = pQuery.Params(i).IsNull();
        if (todosNulos)
            return;
        pParametros.clear();
        for (int i = 0; i < quantidade; ++i) {
            const QVariant valor = pQuery.Params(i).AsVariant();
            if (!valor.isValid())
                pParametros << MarcadorParametroNulo;
            else if (valor.typeId() == QMetaType::QDateTime) {
                // Month first: the engine reads a slashed date text as month/day/year.
                const QDateTime momento = valor.toDateTime();
                pParametros << momento.toString(
                    momento.time() == QTime(0, 0) ? u"MM/dd/yyyy"_s : u"MM/dd/yyyy hh:mm:ss.zzz"_s);
            } else if (valor.typeId() == QMetaType::Double)
                pParametros << QString::number(valor.toDouble(), 'g',
                                               17); // "." as the engine reads it
            else
                pParametros << valor.toString();
        }
        pSalvouParametros = true;
    } catch (const std::exception &) {
        return; // the flag stays false: the restore leaves the parameters alone
    }
    if (pQuery.Active()) {
        pPosicao = pQuery.RecNo();
        pSalvouAtivo = true;
    }
}

void RestauraEstadoQuery(TQueryBdeDbExpress &pQuery, const QString &pSQL, QStringList &pParametros,
                         bool pAtivo, bool pComParametros, bool pComSQL, TPosicaoQuery &pPosicao)
{
    try {
        pQuery.Close();
        pQuery.SQL().clear();
        if (pComSQL)
            pQuery.SQL(pSQL);
        if (pComSQL && pComParametros) {
            for (int i = 0; i < pParametros.size() && i < pQuery.ParamCount(); ++i) {
                if (pParametros.at(i) != MarcadorParametroNulo)
                    pQuery.Params(i).AsString(pParametros.at(i));
            }
            if (pAtivo) {
                pQuery.Open();
                if (pPosicao)
                    pQuery.RecNo(*pPosicao);
            }
        }
    } catch (const std::exception &e) {
        // Callers go on with a closed query and test it; the reason goes to the log.
        Util::LogArquivo::Log().AlertaExcecao(nullptr, e);
        pQuery.Close();
    }
    if (pComParametros)
        pParametros.clear();
    if (pAtivo)
        pPosicao.reset();
}

} // namespace funcoes
