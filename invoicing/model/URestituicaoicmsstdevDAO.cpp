#include "invoicing/model/URestituicaoicmsstdevDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/GravaDao.h"
#include "invoicing/model/URestituicaoicmsstentdevDAO.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeRestituicaoicmsstdevDAO = u"TRestituicaoicmsstdevDAO"_s;

QString textoRestituicaoicmsstdev(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? QString() : campo.AsString();
}

void ligaRestituicaoicmsstdev(TQueryBdeDbExpress &pQry, const TRestituicaoicmsstdev &pReg)
{
    TCondicao()
        .Valor(u"CODEMPRESA"_s, pReg.Codempresa)
        .Valor(u"TIPOPEDIDO"_s, pReg.Tipopedido)
        .Valor(u"CODPEDIDO"_s, pReg.Codpedido)
        .Valor(u"NUMNFDEVOLUCAO"_s, pReg.Numnfdevolucao)
        .Valor(u"SERIENFDEVOLUCAO"_s, pReg.Serienfdevolucao)
        .Valor(u"NUMNF"_s, pReg.Numnf)
        .Valor(u"SERIE"_s, pReg.Serie)
        .Valor(u"CHAVENFEDEVOLUCAO"_s, pReg.Chavenfedevolucao)
        .Aplica(pQry);
}

TCondicao documentoRestituicaoicmsstdev(const QString &pCodEmpresa, const QString &pTipoPedido,
                                        const QString &pCodpedido)
{
    return TCondicao(u"CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                     ":CODPEDIDO"_s)
        .Valor(u"CODEMPRESA"_s, pCodEmpresa)
        .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
        .Valor(u"CODPEDIDO"_s, pCodpedido);
}

// The selection screen's statements. Return invoices of purchase-return operations.
const QString g_devolucoesRestituicaoicmsstdev =
    u"SELECT NFSAIDC.CODEMPRESA, NFSAIDC.NUMNF AS NUMNFDEVOLUCAO, NFSAIDC.SERIE AS "
    "SERIENFDEVOLUCAO, NFSAIDC.CODCLIENTE, CLIENTE.NOME, COMPLNFE.CHAVEACESSO\n"
    "FROM NFSAIDC\n"
    "INNER JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = "
    "NFSAIDC.NUMNF AND COMPLNFE.SERIE = NFSAIDC.SERIE\n"
    "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
    "INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER\n"
    "WHERE COALESCE(CDOPERC.DEVCMP, 'N') = 'S'"_s;
const QString g_devolucoesGravadasRestituicaoicmsstdev =
    u"SELECT RESTITUICAOICMSSTDEV.CODEMPRESA, RESTITUICAOICMSSTDEV.NUMNFDEVOLUCAO, "
    "RESTITUICAOICMSSTDEV.SERIENFDEVOLUCAO, NFSAIDC.CODCLIENTE, CLIENTE.NOME, "
    "RESTITUICAOICMSSTDEV.CHAVENFEDEVOLUCAO AS CHAVEACESSO\n"
    "FROM RESTITUICAOICMSSTDEV\n"
    "INNER JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = RESTITUICAOICMSSTDEV.CODEMPRESA AND "
    "NFSAIDC.NUMNF = RESTITUICAOICMSSTDEV.NUMNFDEVOLUCAO AND NFSAIDC.SERIE = "
    "RESTITUICAOICMSSTDEV.SERIENFDEVOLUCAO\n"
    "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE"_s;
const QString g_entradasRestituicaoicmsstdev =
    u"SELECT DISTINCT 0 AS MARCAR, NFENTRC.CODFORNEC AS CODFORNECNFENTRADA, FORNECE.NOME AS "
    "NOMEFORNECEDOR, FORNECE.CGCCPF AS CGCCPFENTRADA, NFSAIDC.CODEMPRESA, NFENTRC.NUMERONF AS "
    "NUMNFENTRADA, NFSAIDC.NUMNF AS NUMNFDEVOLUCAO, NFSAIDC.SERIE AS SERIENFDEVOLUCAO, "
    "NFENTRC.CHAVENFE AS CHAVEACESSO\n"
    "FROM NFSAIDC\n"
    "INNER JOIN PEDIDOIDEVOLUCAO ON PEDIDOIDEVOLUCAO.CODEMPRESA = NFSAIDC.CODEMPRESA AND "
    "PEDIDOIDEVOLUCAO.TIPOPEDIDO = NFSAIDC.TIPOPEDIDO AND PEDIDOIDEVOLUCAO.CODPEDIDO = "
    "NFSAIDC.CODPEDIDO\n"
    "INNER JOIN NFENTRC ON NFENTRC.CODEMPRESA = PEDIDOIDEVOLUCAO.CODEMPRESA AND NFENTRC.SERIE = "
    "PEDIDOIDEVOLUCAO.COMPDOCTOORIGEM AND NFENTRC.NUMERONF = PEDIDOIDEVOLUCAO.DOCTOORIGEM\n"
    "INNER JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRC.CODFORNEC\n"
    "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE\n"
    "INNER JOIN CDOPERC ON CDOPERC.CODOPER = NFSAIDC.CODOPER\n"
    "WHERE COALESCE(CDOPERC.DEVCMP, 'N') = 'S'"_s;
const QString g_entradasGravadasRestituicaoicmsstdev =
    u"SELECT DISTINCT 1 AS MARCAR, RESTITUICAOICMSSTENTDEV.CODFORNECNFENTRADA, FORNECE.NOME AS "
    "NOMEFORNECEDOR, RESTITUICAOICMSSTENTDEV.CGCCPFENTRADA, RESTITUICAOICMSSTENTDEV.CODEMPRESA, "
    "RESTITUICAOICMSSTENTDEV.NUMNFENTRADA, RESTITUICAOICMSSTENTDEV.NUMNFDEVOLUCAO, "
    "RESTITUICAOICMSSTENTDEV.SERIENFDEVOLUCAO, RESTITUICAOICMSSTENTDEV.CHAVENFEENTRADA AS "
    "CHAVEACESSO\n"
    "FROM RESTITUICAOICMSSTENTDEV\n"
    "INNER JOIN RESTITUICAOICMSSTDEV ON RESTITUICAOICMSSTDEV.ID = "
    "RESTITUICAOICMSSTENTDEV.IDRESTITUICAOICMSSTDEV\n"
    "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = RESTITUICAOICMSSTENTDEV.CODFORNECNFENTRADA"_s;

} // namespace

std::optional<TColRestituicaoicmsstdev>
TRestituicaoicmsstdevDAO::RetornaColecao(const TCondicao &pCondicao, bool pCarregaEntradas) const
{
    TColRestituicaoicmsstdev lista;
    ColunasDao::percorre(
        vConexao,
        u"SELECT ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNFDEVOLUCAO, SERIENFDEVOLUCAO, NUMNF, "
        "SERIE, CHAVENFEDEVOLUCAO FROM RESTITUICAOICMSSTDEV"_s
            + (pCondicao.Vazia() ? QString() : u"\n"_s + pCondicao.LinhaWhere().trimmed()),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TRestituicaoicmsstdev r;
            r.Id = q.FieldByName(u"ID"_s).AsInteger();
            r.Codempresa = textoRestituicaoicmsstdev(q, u"CODEMPRESA"_s);
            r.Tipopedido = textoRestituicaoicmsstdev(q, u"TIPOPEDIDO"_s);
            r.Codpedido = textoRestituicaoicmsstdev(q, u"CODPEDIDO"_s);
            r.Numnfdevolucao = textoRestituicaoicmsstdev(q, u"NUMNFDEVOLUCAO"_s);
            r.Serienfdevolucao = textoRestituicaoicmsstdev(q, u"SERIENFDEVOLUCAO"_s);
            r.Numnf = textoRestituicaoicmsstdev(q, u"NUMNF"_s);
            r.Serie = textoRestituicaoicmsstdev(q, u"SERIE"_s);
            r.Chavenfedevolucao = textoRestituicaoicmsstdev(q, u"CHAVENFEDEVOLUCAO"_s);
            lista.Adiciona(r);
        });
    if (lista.isEmpty())
        return std::nullopt;
    if (pCarregaEntradas) {
        const TRestituicaoicmsstentdevDAO entradas(vConexao);
        for (TRestituicaoicmsstdev &r : lista)
            r.Entradas = entradas
                             .RetornaColecao(TCondicao(u"WHERE RESTITUICAOICMSSTENTDEV."
                                                       "IDRESTITUICAOICMSSTDEV = :ID"_s)
                                                 .Valor(u"ID"_s, r.Id))
                             .value_or(TColRestituicaoicmsstentdev());
    }
    return lista;
}

std::optional<TRestituicaoicmsstdev> TRestituicaoicmsstdevDAO::Retorna(int pId) const
{
    const auto lista = RetornaColecao(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId), false);
    if (!lista)
        return std::nullopt;
    return lista->first();
}

bool TRestituicaoicmsstdevDAO::Insere(const TRestituicaoicmsstdev &pReg) const
{
    return gravaDao(
        vConexao,
        u"INSERT INTO RESTITUICAOICMSSTDEV (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNFDEVOLUCAO, "
        "SERIENFDEVOLUCAO, NUMNF, SERIE, CHAVENFEDEVOLUCAO) VALUES (:CODEMPRESA, :TIPOPEDIDO, "
        ":CODPEDIDO, :NUMNFDEVOLUCAO, :SERIENFDEVOLUCAO, :NUMNF, :SERIE, :CHAVENFEDEVOLUCAO)"_s,
        [&](TQueryBdeDbExpress &q) { ligaRestituicaoicmsstdev(q, pReg); }, TOperacaoDao::Insercao,
        g_classeRestituicaoicmsstdevDAO);
}

bool TRestituicaoicmsstdevDAO::InsereColecao(const TColRestituicaoicmsstdev &pLista) const
{
    for (const TRestituicaoicmsstdev &r : pLista)
        if (!Insere(r))
            return false;
    return true;
}

bool TRestituicaoicmsstdevDAO::Update(const TRestituicaoicmsstdev &pReg) const
{
    return gravaDao(
        vConexao,
        u"UPDATE RESTITUICAOICMSSTDEV SET CODEMPRESA = :CODEMPRESA, TIPOPEDIDO = :TIPOPEDIDO, "
        "CODPEDIDO = :CODPEDIDO, NUMNFDEVOLUCAO = :NUMNFDEVOLUCAO, SERIENFDEVOLUCAO = "
        ":SERIENFDEVOLUCAO, NUMNF = :NUMNF, SERIE = :SERIE, CHAVENFEDEVOLUCAO = "
        ":CHAVENFEDEVOLUCAO WHERE ID = :ID"_s,
        [&](TQueryBdeDbExpress &q) {
            ligaRestituicaoicmsstdev(q, pReg);
            q.ParamByName(u"ID"_s).AsInteger(pReg.Id);
        },
        TOperacaoDao::Atualizacao, g_classeRestituicaoicmsstdevDAO);
}

bool TRestituicaoicmsstdevDAO::UpdateColecao(const TColRestituicaoicmsstdev &pLista) const
{
    for (const TRestituicaoicmsstdev &r : pLista)
        if (!Update(r))
            return false;
    return true;
}

bool TRestituicaoicmsstdevDAO::UpdatePedido(const QString &pCodEmpresa,
                                            const QString &pTipoPedido,
                                            const QString &pCodpedido,
                                            const TRestituicaoicmsstdev &pReg) const
{
    const TCondicao documento = documentoRestituicaoicmsstdev(pCodEmpresa, pTipoPedido, pCodpedido);
    return gravaDao(
        vConexao,
        u"UPDATE RESTITUICAOICMSSTDEV SET NUMNF = :NUMNF, SERIE = :SERIE "_s
            + documento.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) {
            documento.Aplica(q);
            q.ParamByName(u"NUMNF"_s).AsString(pReg.Numnf);
            q.ParamByName(u"SERIE"_s).AsString(pReg.Serie);
        },
        TOperacaoDao::Atualizacao, g_classeRestituicaoicmsstdevDAO);
}

bool TRestituicaoicmsstdevDAO::Deleta(int pId) const
{
    return gravaDao(
        vConexao, u"DELETE FROM RESTITUICAOICMSSTDEV WHERE ID = :ID"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(pId); },
        TOperacaoDao::Exclusao, g_classeRestituicaoicmsstdevDAO);
}

bool TRestituicaoicmsstdevDAO::DeletaPedido(const QString &pCodEmpresa,
                                            const QString &pTipoPedido,
                                            const QString &pCodpedido,
                                            const QString & /*pNumNFDevolucao*/,
                                            const QString & /*pSerieNFDevolucao*/) const
{
    const TCondicao documento = documentoRestituicaoicmsstdev(pCodEmpresa, pTipoPedido, pCodpedido);
    QList<int> ids;
    try {
        ColunasDao::percorre(
            vConexao, u"SELECT ID FROM RESTITUICAOICMSSTDEV "_s + documento.LinhaWhere(),
            [&](TQueryBdeDbExpress &q) { documento.Aplica(q); },
            [&](const TQueryBdeDbExpress &q) { ids.append(q.FieldByName(u"ID"_s).AsInteger()); });
    } catch (const std::exception &e) {
        throw erroDao(TOperacaoDao::Exclusao, g_classeRestituicaoicmsstdevDAO, e);
    }
    if (ids.isEmpty())
        return false;
    const TRestituicaoicmsstentdevDAO entradas(vConexao);
    for (int id : ids)
        entradas.DeletaPedido(id);
    return gravaDao(
        vConexao, u"DELETE FROM RESTITUICAOICMSSTDEV "_s + documento.LinhaWhere(),
        [&](TQueryBdeDbExpress &q) { documento.Aplica(q); }, TOperacaoDao::Exclusao,
        g_classeRestituicaoicmsstdevDAO);
}

int TRestituicaoicmsstdevDAO::RetornaIDRestituicao(const QString &pCodEmpresa,
                                                   const QString &pTipoPedido,
                                                   const QString &pCodpedido,
                                                   const QString &pNumNFDevolucao,
                                                   const QString &pSerieNFDevolucao) const
{
    TCondicao condicao = documentoRestituicaoicmsstdev(pCodEmpresa, pTipoPedido, pCodpedido);
    condicao = TCondicao(condicao.Fragmento()
                         + u" AND NUMNFDEVOLUCAO = :NUMNFDEVOLUCAO AND SERIENFDEVOLUCAO = "
                           ":SERIENFDEVOLUCAO"_s)
                   .Valor(u"CODEMPRESA"_s, pCodEmpresa)
                   .Valor(u"TIPOPEDIDO"_s, pTipoPedido)
                   .Valor(u"CODPEDIDO"_s, pCodpedido)
                   .Valor(u"NUMNFDEVOLUCAO"_s, pNumNFDevolucao)
                   .Valor(u"SERIENFDEVOLUCAO"_s, pSerieNFDevolucao);
    const auto lista = RetornaColecao(condicao, false);
    return lista ? lista->first().Id : 0;
}

TCondicao TRestituicaoicmsstdevDAO::RetornaQryNotas(const TCondicao &pCondicao, bool pDevolucao,
                                                    bool pRecarrega)
{
    const QString &base = pDevolucao ? (pRecarrega ? g_devolucoesGravadasRestituicaoicmsstdev
                                                   : g_devolucoesRestituicaoicmsstdev)
                                     : (pRecarrega ? g_entradasGravadasRestituicaoicmsstdev
                                                   : g_entradasRestituicaoicmsstdev);
    const QString ordem = pDevolucao ? u"ORDER BY 2,3,1"_s : u"ORDER BY 6,2,5"_s;
    QString texto = base + u'\n';
    if (!pCondicao.Vazia())
        texto += pCondicao.Fragmento() + u'\n';
    TCondicao consulta(texto + ordem);
    for (const auto &[nome, valor] : pCondicao.Valores())
        consulta.Valor(nome, valor);
    return consulta;
}
