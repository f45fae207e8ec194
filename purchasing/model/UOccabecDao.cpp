#include "purchasing/model/UOccabecDao.h"

#include "core/data/ColecaoDao.h"
#include "core/data/QueryBdeDbExpress.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasOccabec = {
    {u"NUMEROOC"_s, u"Numerooc"_s},
    {u"CODCOMPRADOR"_s, u"Codcomprador"_s},
    {u"CODFORNEC"_s, u"Codfornec"_s},
    {u"DT_EMISSAO"_s, u"Dt_emissao"_s, TTipoColuna::Data},
    {u"CIFFOB"_s, u"Ciffob"_s},
    {u"CODPRAZO"_s, u"Codprazo"_s},
    {u"PRAZO1"_s, u"Prazo1"_s, TTipoColuna::Real},
    {u"PRAZO2"_s, u"Prazo2"_s, TTipoColuna::Real},
    {u"PRAZO3"_s, u"Prazo3"_s, TTipoColuna::Real},
    {u"PRAZO4"_s, u"Prazo4"_s, TTipoColuna::Real},
    {u"PRAZO5"_s, u"Prazo5"_s, TTipoColuna::Real},
    {u"CAMPOLIVRE1"_s, u"Campolivre1"_s},
    {u"CAMPOLIVRE2"_s, u"Campolivre2"_s},
    {u"CAMPOLIVRE3"_s, u"Campolivre3"_s},
    {u"CAMPOLIVRE4"_s, u"Campolivre4"_s},
    {u"NUMORD"_s, u"Numord"_s},
    {u"OBSERVACAO"_s, u"Observacao"_s, TTipoColuna::Memo},
    {u"TEMPREVPAG"_s, u"Temprevpag"_s},
    {u"OBSCIFFOB"_s, u"Obsciffob"_s},
    {u"VLRFRETE"_s, u"Vlrfrete"_s, TTipoColuna::Real},
    {u"CODMOEDA"_s, u"Codmoeda"_s},
    {u"DESCONTOVLR"_s, u"Descontovlr"_s, TTipoColuna::Real},
    {u"ACRESCIMO"_s, u"Acrescimo"_s, TTipoColuna::Real},
    {u"FECHADO"_s, u"Fechado"_s},
    {u"CODTRANSPT"_s, u"Codtranspt"_s},
    {u"AUTORIZADO"_s, u"Autorizado"_s},
    {u"USUARIO"_s, u"Usuario"_s},
    {u"DATAHORA"_s, u"Datahora"_s},
    {u"CODORC"_s, u"Codorc"_s},
    {u"ICMSUBSTIT"_s, u"Icmsubstit"_s, TTipoColuna::Real},
    {u"ENCARGOS"_s, u"Encargos"_s, TTipoColuna::Real},
    {u"CODPRAZOFRETE"_s, u"Codprazofrete"_s},
    {u"OBSCIFFOB2"_s, u"Obsciffob2"_s},
    {u"CODCOTACAO"_s, u"Codcotacao"_s},
    {u"PRAZO6"_s, u"Prazo6"_s, TTipoColuna::Real},
    {u"PRAZO7"_s, u"Prazo7"_s, TTipoColuna::Real},
    {u"VEZESIMPRESSO"_s, u"Vezesimpresso"_s, TTipoColuna::Inteiro},
    {u"EXCLUIDO"_s, u"Excluido"_s},
    {u"DATAENTREGA"_s, u"Dataentrega"_s, TTipoColuna::Data},
    {u"CODEMPRESA"_s, u"Codempresa"_s},
    {u"CODPEDIDOB2B"_s, u"CodPedidoB2B"_s},
    {u"STATUSB2B"_s, u"StatusB2B"_s, TTipoColuna::Inteiro},
    {u"LINKBOLETOB2B"_s, u"LinkBoletoB2B"_s},
};

TCondicao porChaveOccabec(const QString &pNumerooc, const QString &pCodempresa)
{
    return TCondicao(u"NUMEROOC = :NUMEROOC AND CODEMPRESA = :CODEMPRESA"_s)
        .Valor(u"NUMEROOC"_s, pNumerooc)
        .Valor(u"CODEMPRESA"_s, pCodempresa);
}

} // namespace

TOccabecDao::TOccabecDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"OCCABEC"_s, g_colunasOccabec, {u"NUMEROOC"_s, u"CODEMPRESA"_s},
                   u"TOccabecDao"_s)
{}

std::optional<TColOccabec> TOccabecDao::FRetornaColecao(const TCondicao &pCondicao) const
{
    return lista(pCondicao);
}

std::optional<TOccabec> TOccabecDao::FRetorna(const QString &pNumerooc,
                                              const QString &pCodempresa) const
{
    return primeiro(porChaveOccabec(pNumerooc, pCodempresa));
}

std::optional<TOccabec> TOccabecDao::FRetorna(const TCondicao &pCondicao) const
{
    const std::optional<TColOccabec> linhas = ColunasDao::LeColecao<TColOccabec>(
        vConexao, u"SELECT OCCABEC.* FROM OCCABEC "_s + pCondicao.Fragmento(), g_colunasOccabec,
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); });
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TOccabecDao::FInsere(const TOccabec &pOccabec) const
{
    insere(pOccabec);
    return true;
}

bool TOccabecDao::FInsereColecao(const TColOccabec &pOccabec) const
{
    return ParaCadaElemento(pOccabec, [this](const TOccabec &o) { return FInsere(o); });
}

bool TOccabecDao::FUpdate(const TOccabec &pOccabec) const
{
    atualiza(pOccabec);
    return true;
}

bool TOccabecDao::FUpdateColecao(const TColOccabec &pOccabec) const
{
    return ParaCadaElemento(pOccabec, [this](const TOccabec &o) { return FUpdate(o); });
}

bool TOccabecDao::FDeleta(const QString &pNumerooc, const QString &pCodempresa) const
{
    deleta(porChaveOccabec(pNumerooc, pCodempresa));
    return true;
}

int TOccabecDao::RetornaMaxNumeroOC() const
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(NUMEROOC) AS MAXIMO FROM OCCABEC"_s);
        qry.Open();
        // Every number is stored with six digits, so the text maximum is the numeric one.
        return qry.Eof() ? 0 : qry.FieldByName(u"MAXIMO"_s).AsString().trimmed().toInt();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(u"Ocorreu um erro ao tentar retornar o numero máximo da OC."_s,
                              mensagemDe(e)),
            e);
    }
}

QString TOccabecDao::RetornaNumeroOCTituloCobranca(int pTituloCobranca) const
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 NUMEROOC FROM OCCABEC WHERE CODPEDIDOB2B = :CODPEDIDOB2B"_s);
    qry.ParamByName(u"CODPEDIDOB2B"_s).AsString(QString::number(pTituloCobranca));
    qry.Open();
    return qry.Eof() ? QString() : qry.FieldByName(u"NUMEROOC"_s).AsString();
}
