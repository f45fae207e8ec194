#include "finance/payments/UTipodocDao.h"

#include "core/data/CarregaDataSet.h"
#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/IdentificadorSql.h"
#include "core/data/QueryBdeDbExpress.h"
#include "platform/EBase.h"
#include "platform/ui/TClientDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const TColunasDao g_colunasTipodoc = {
    {u"TIPODOCTO"_s, u"Tipodocto"_s},
    {u"DESCTIPO"_s, u"Desctipo"_s},
    {u"ULTDOCRECEBER"_s, u"Ultdocreceber"_s},
};

TCondicao porTipo(const QString &pTipodocto)
{
    return TCondicao(u"TIPODOCTO = :TIPODOCTO"_s).Valor(u"TIPODOCTO"_s, pTipodocto);
}

} // namespace

TTipodocDao::TTipodocDao(TFbConexao &pConexao)
    : TDaoPorChave(pConexao, u"TIPODOC"_s, g_colunasTipodoc, QStringList{u"TIPODOCTO"_s},
                   u"TTipodocDao"_s)
{}

std::optional<TColTipodoc> TTipodocDao::FRetornaColecao() const
{
    return lista(TCondicao());
}

std::optional<TTipodoc> TTipodocDao::FRetorna(const QString &pTipodocto) const
{
    return primeiro(porTipo(pTipodocto));
}

bool TTipodocDao::FInsere(const TTipodoc &pTipodoc) const
{
    insere(pTipodoc);
    return true;
}

bool TTipodocDao::FInsereColecao(const TColTipodoc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TTipodoc &t) { return FInsere(t); });
}

bool TTipodocDao::FUpdate(const TTipodoc &pTipodoc) const
{
    atualiza(pTipodoc);
    return true;
}

bool TTipodocDao::FUpdateColecao(const TColTipodoc &pLista) const
{
    return ParaCadaElemento(pLista, [this](const TTipodoc &t) { return FUpdate(t); });
}

bool TTipodocDao::FDeleta(const QString &pTipodocto) const
{
    deleta(porTipo(pTipodocto));
    return true;
}

void TTipodocDao::CarregaLista(const QStringList &pCampos, const TCondicao &pCondicao,
                               TClientDataSet &pClient) const
{
    try {
        QStringList campos;
        for (const QString &campo : pCampos)
            campos << identificadorSql(campo.trimmed());
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select "_s + campos.join(u", "_s) + u" from Tipodoc"_s);
        if (!pCondicao.Vazia())
            qry.SQL() << u" Where "_s + pCondicao.Fragmento();
        qry.SQL() << u"Order by Tipodoc.TipoDocto"_s;
        pCondicao.Aplica(qry);
        qry.Open();
        CarregaDataSet(pClient, qry);
    } catch (const std::exception &e) {
        pClient.Close();
        throw EBase(mensagemComMotivo(
            u"Não foi possível retornar os registros da tabela TipoDoc."_s, mensagemDe(e)));
    }
}
