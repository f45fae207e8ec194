#include "parameters/company/UCdopercDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/util/UClassFuncoes.Texto.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

TCondicao porCodigoCdoperc(const QString &pCodoper)
{
    return TCondicao(u"CODOPER = :PCODOPER"_s).Valor(u"PCODOPER"_s, pCodoper);
}

/// The flag values both creation routines give a fresh type.
void preenchePadraoCriado(TCdoperc &pTipo)
{
    pTipo.Nop = u"5102/"_s;
    pTipo.Geralivros = pTipo.Geralivroipi = u"2"_s;
    pTipo.Ativo = pTipo.Abatefinanceirodevolucaonf = pTipo.Usaformadepagamento = u"S"_s;
    pTipo.Opcaovinculo = pTipo.Intban = pTipo.Intcxa = pTipo.Intpredata = u"1"_s;
    pTipo.Imprimenf = u"D"_s;
    pTipo.Nfeajuste = u"0"_s;
    for (QString *flag :
         {&pTipo.Geractb, &pTipo.Mapavenda, &pTipo.Comissao, &pTipo.Icms, &pTipo.Ipi,
          &pTipo.Baseicm, &pTipo.Gerapagar, &pTipo.Baixaorc, &pTipo.Devvenda, &pTipo.Devcmp,
          &pTipo.Emitecheque, &pTipo.Infcontacxa, &pTipo.Entconsig, &pTipo.Devconsig,
          &pTipo.Saidconsig, &pTipo.Devconsignaovend, &pTipo.Infobslivrofiscal,
          &pTipo.Faturamentoconsignacao, &pTipo.Gravacusto, &pTipo.Fatmercconsig,
          &pTipo.Ipisemprebaseicm, &pTipo.Ipiincidefrete, &pTipo.Outrasdespesastributadas,
          &pTipo.Freteincideicms, &pTipo.Tipovinculo, &pTipo.Somenteimportacao,
          &pTipo.Mapacompras, &pTipo.Ipibasest, &pTipo.Isencaoiss, &pTipo.Substribmanual,
          &pTipo.Solicitainssretido, &pTipo.Icmsbasereduzida, &pTipo.Ipinfnaodestaca,
          &pTipo.Stnfnaodestaca, &pTipo.Descontoreduzbaseipi, &pTipo.Piscofinsincidefrete,
          &pTipo.Piscofinsincideencargos, &pTipo.Piscofinsincidedescontos,
          &pTipo.Piscofinsincideipi, &pTipo.Piscofinsincideicmsst, &pTipo.Piscofinsincideseguro,
          &pTipo.Piscofinsincideoutrasdespesas, &pTipo.Piscofinsincideimpimportacao,
          &pTipo.Stdadosadicnaodestacar, &pTipo.Antecipaicmsarroz, &pTipo.Simplesfat,
          &pTipo.Devolucaosimbolica, &pTipo.Outrasdespesasincideicmsst, &pTipo.Freteincideicmsst,
          &pTipo.Gerarcreditodebitodeipi, &pTipo.Seguroincideicms, &pTipo.Seguroincideicmsst})
        *flag = u"N"_s;
}

/// pAcao (when given), CR, the inner text: the failure keeps its kind.
[[noreturn]] void relanca(const QString &pAcao, const std::exception &pErro)
{
    const QString motivo = mensagemDe(pErro);
    lancaMantendoCodigos(pAcao.isEmpty() ? motivo : pAcao + u'\r' + motivo, pErro);
}

} // namespace

TCdopercDaoImpl::TCdopercDaoImpl(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"CDOPERC"_s)
{}

QVariant TCdopercDaoImpl::PreencheObjeto(const TQueryBdeDbExpress &pDataSet)
{
    QVariant objeto = TGenericDAO::PreencheObjeto(pDataSet);
    // A stored type starts from zero, not from the values a new one gets on the screen.
    TCdoperc *tipo = static_cast<TCdoperc *>(objeto.data());
    for (int i = 0; i < pDataSet.FieldCount(); ++i) {
        const TFbCampo campo = pDataSet.Fields(i);
        if (!campo.IsNull())
            continue;
        if (campo.FieldName().compare(u"PISCOFINSINCIDEICMS"_s, Qt::CaseInsensitive) == 0)
            tipo->PisCofinsIncideICMS = 0;
        else if (campo.FieldName().compare(u"ORIGEMPROCESSOC111"_s, Qt::CaseInsensitive) == 0)
            tipo->OrigemProcessoC111 = 0;
    }
    return objeto;
}

std::optional<TColCdoperc> TCdopercDaoImpl::FRetornaColecao(const TCondicao &pCondicao)
{
    const std::optional<QList<TCdoperc>> lista = RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColCdoperc col;
    col.append(*lista);
    return col;
}

std::optional<TCdoperc> TCdopercDaoImpl::FRetorna(const QString &pCodoper)
{
    return Retorna(porCodigoCdoperc(pCodoper));
}

bool TCdopercDaoImpl::FInsere(const TCdoperc &pCdoperc)
{
    TCdoperc copia = pCdoperc;
    return Insere(copia);
}

bool TCdopercDaoImpl::FUpdate(const TCdoperc &pCdoperc)
{
    return Atualiza(pCdoperc, porCodigoCdoperc(pCdoperc.Codoper));
}

bool TCdopercDaoImpl::FDeleta(const QString &pCodoper)
{
    return Deleta(porCodigoCdoperc(pCodoper));
}

bool TCdopercDaoImpl::FInsereColecao(const TColCdoperc &pLista)
{
    return ParaCadaElemento(pLista, [this](const TCdoperc &t) { return FInsere(t); });
}

bool TCdopercDaoImpl::FUpdateColecao(const TColCdoperc &pLista)
{
    return ParaCadaElemento(pLista, [this](const TCdoperc &t) { return FUpdate(t); });
}

QString TCdopercDaoImpl::ProximoCodigo(int pDeslocamento)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select Max(Cdoperc.Codoper) As Codigo From Cdoperc"_s);
        qry.Open();
        const QString codigo = qry.FieldByName(u"Codigo"_s).AsString();
        int maior = 1;
        if (!codigo.isEmpty()) {
            bool ok = false;
            maior = codigo.trimmed().toInt(&ok);
            if (!ok)
                throw EBase(u"'"_s + codigo + u"' não é um valor inteiro válido"_s);
        }
        return UClassFuncoes::TFuncoes::StrZero(QString::number(maior + pDeslocamento), 3);
    } catch (const std::exception &e) {
        relanca(QString(), e);
    }
}

bool TCdopercDaoImpl::CriaTPOPadraoParaDAVPreVenda()
{
    try {
        TColCdoperc lista;
        for (int n = 1; n <= 2; ++n) {
            TCdoperc tipo;
            tipo.Codoper = ProximoCodigo(n);
            tipo.Descricao = n == 1 ? u"DAV"_s : u"PRE-VENDA"_s;
            preenchePadraoCriado(tipo);
            tipo.Tpoperacao = u"4"_s;
            tipo.Gerarec = tipo.Atualest = u"N"_s;
            tipo.Nop2 = u"    /"_s;
            tipo.Naogerapiscofins = 1;
            lista.append(tipo);
        }
        return FInsereColecao(lista);
    } catch (const std::exception &e) {
        relanca(u"Houve um problema ao criar o tipo de operação próprio para o DAV/Pré-Venda."_s,
                e);
    }
}

bool TCdopercDaoImpl::CriaTPOPedidosCS(bool pLancamento)
{
    try {
        TCdoperc tipo;
        tipo.Codoper = ProximoCodigo(1);
        preenchePadraoCriado(tipo);
        tipo.Descricao = pLancamento ? u"LANÇAMENTO"_s : u"AUTORIZAÇÃO DE SAÍDA"_s;
        tipo.Tpoperacao = pLancamento ? u"3"_s : u"B"_s;
        tipo.Gerarec = pLancamento ? u"S"_s : u"N"_s;
        tipo.Atualest = pLancamento ? u"N"_s : u"S"_s;
        tipo.Nop2 = u" /"_s;
        return FInsere(tipo);
    } catch (const std::exception &e) {
        relanca(u"Houve um problema ao criar o tipo de operação próprio para o PedidosCS."_s, e);
    }
}

bool TCdopercDaoImpl::VerificaSeTPOBaixaEstoqueOuGeraVendas(const QString &pCodoper)
{
    try {
        if (pCodoper.trimmed().isEmpty())
            return false;
        const std::optional<TCdoperc> tipo = FRetorna(pCodoper);
        if (!tipo)
            return false;
        return tipo->Mapavenda == u"S"_s || tipo->Atualest == u"S"_s;
    } catch (const std::exception &e) {
        relanca(QString(), e);
    }
}

bool TCdopercDaoImpl::GravaContaContabilNoTipoDeOperacao(const QString &pCodoper,
                                                        const QString &pConta,
                                                        const QString &pContaServico)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CDOPERC SET CONTAANAL = :CONTAANAL,"
                u" CONTACONTABILSERVICO = :CONTACONTABILSERVICO WHERE CODOPER = :CODOPER"_s);
        qry.ParamByName(u"CONTAANAL"_s).AsString(pConta.trimmed());
        qry.ParamByName(u"CONTACONTABILSERVICO"_s).AsString(pContaServico.trimmed());
        qry.ParamByName(u"CODOPER"_s).AsString(pCodoper.trimmed());
        qry.ExecSql();
        return qry.RowsAffected() > 0;
    } catch (const std::exception &e) {
        relanca(u"Houve um problema ao gravar a conta contábil."_s, e);
    }
}

QString TCdopercDaoImpl::RetornaDescricaoTPO(const QString &pCodoper)
{
    return RetornaCampoDefault(porCodigoCdoperc(pCodoper), u"DESCRICAO"_s, QString()).toString();
}

bool TCdopercDaoImpl::retornaGeraReceber(const QString &pCodoper)
{
    return RetornaCampoDefault(porCodigoCdoperc(pCodoper), u"GERAREC"_s, QString()).toString()
           == u"S"_s;
}
