#include "invoicing/model/URestituicaoicmsstentdevDAO.h"

#include "core/data/ColunasDao.h"
#include "core/data/GravaDao.h"

using namespace Qt::StringLiterals;

namespace {

const QString g_classeRestituicaoicmsstentdevDAO = u"TRestituicaoicmsstentdevDAO"_s;

const QString g_colunasRestituicaoicmsstentdev =
    u"CODEMPRESA, NUMNFDEVOLUCAO, SERIENFDEVOLUCAO, NUMNFENTRADA, CODFORNECNFENTRADA, ID, "
    "IDRESTITUICAOICMSSTDEV, CHAVENFEENTRADA, CGCCPFENTRADA"_s;

QString textoRestituicaoicmsstentdev(const TQueryBdeDbExpress &pQry, const QString &pColuna)
{
    const TFbCampo campo = pQry.FieldByName(pColuna);
    return campo.IsNull() ? QString() : campo.AsString();
}

void ligaRestituicaoicmsstentdev(TQueryBdeDbExpress &pQry, const TRestituicaoicmsstentdev &pReg,
                                 const QString &pNumnfentrada)
{
    TCondicao()
        .Valor(u"CODEMPRESA"_s, pReg.Codempresa)
        .Valor(u"NUMNFDEVOLUCAO"_s, pReg.Numnfdevolucao)
        .Valor(u"SERIENFDEVOLUCAO"_s, pReg.Serienfdevolucao)
        .Valor(u"NUMNFENTRADA"_s, pNumnfentrada)
        .Valor(u"CODFORNECNFENTRADA"_s, pReg.Codfornecnfentrada)
        .Valor(u"ID"_s, pReg.Id)
        .Valor(u"IDRESTITUICAOICMSSTDEV"_s, pReg.Idrestituicaoicmsstdev)
        .Valor(u"CHAVENFEENTRADA"_s, pReg.Chavenfeentrada)
        .Valor(u"CGCCPFENTRADA"_s, pReg.CGCCPFEntrada)
        .Aplica(pQry);
}

} // namespace

std::optional<TColRestituicaoicmsstentdev>
TRestituicaoicmsstentdevDAO::RetornaColecao(const TCondicao &pCondicao) const
{
    TColRestituicaoicmsstentdev lista;
    ColunasDao::percorre(
        vConexao,
        u"SELECT %1 FROM RESTITUICAOICMSSTENTDEV"_s.arg(g_colunasRestituicaoicmsstentdev)
            + (pCondicao.Vazia() ? QString() : u"\n"_s + pCondicao.LinhaWhere().trimmed()),
        [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            TRestituicaoicmsstentdev r;
            r.Codempresa = textoRestituicaoicmsstentdev(q, u"CODEMPRESA"_s);
            r.Numnfdevolucao = textoRestituicaoicmsstentdev(q, u"NUMNFDEVOLUCAO"_s);
            r.Serienfdevolucao = textoRestituicaoicmsstentdev(q, u"SERIENFDEVOLUCAO"_s);
            r.Numnfentrada = textoRestituicaoicmsstentdev(q, u"NUMNFENTRADA"_s);
            r.Codfornecnfentrada = textoRestituicaoicmsstentdev(q, u"CODFORNECNFENTRADA"_s);
            r.Id = q.FieldByName(u"ID"_s).AsInteger();
            r.Idrestituicaoicmsstdev = q.FieldByName(u"IDRESTITUICAOICMSSTDEV"_s).AsInteger();
            r.Chavenfeentrada = textoRestituicaoicmsstentdev(q, u"CHAVENFEENTRADA"_s);
            r.CGCCPFEntrada = textoRestituicaoicmsstentdev(q, u"CGCCPFENTRADA"_s);
            lista.Adiciona(r);
        });
    if (lista.isEmpty())
        return std::nullopt;
    return lista;
}

std::optional<TRestituicaoicmsstentdev> TRestituicaoicmsstentdevDAO::Retorna(int pId) const
{
    const auto lista = RetornaColecao(TCondicao(u"ID = :ID"_s).Valor(u"ID"_s, pId));
    if (!lista)
        return std::nullopt;
    return lista->first();
}

bool TRestituicaoicmsstentdevDAO::Insere(const TRestituicaoicmsstentdev &pReg) const
{
    return gravaDao(
        vConexao,
        u"INSERT INTO RESTITUICAOICMSSTENTDEV (%1) VALUES (:CODEMPRESA, :NUMNFDEVOLUCAO, "
        ":SERIENFDEVOLUCAO, :NUMNFENTRADA, :CODFORNECNFENTRADA, :ID, :IDRESTITUICAOICMSSTDEV, "
        ":CHAVENFEENTRADA, :CGCCPFENTRADA)"_s.arg(g_colunasRestituicaoicmsstentdev),
        [&](TQueryBdeDbExpress &q) { ligaRestituicaoicmsstentdev(q, pReg, pReg.Numnfentrada.trimmed()); },
        TOperacaoDao::Insercao, g_classeRestituicaoicmsstentdevDAO);
}

bool TRestituicaoicmsstentdevDAO::Update(const TRestituicaoicmsstentdev &pReg) const
{
    return gravaDao(
        vConexao,
        u"UPDATE RESTITUICAOICMSSTENTDEV SET CODEMPRESA = :CODEMPRESA, NUMNFDEVOLUCAO = "
        ":NUMNFDEVOLUCAO, SERIENFDEVOLUCAO = :SERIENFDEVOLUCAO, NUMNFENTRADA = :NUMNFENTRADA, "
        "CODFORNECNFENTRADA = :CODFORNECNFENTRADA, IDRESTITUICAOICMSSTDEV = "
        ":IDRESTITUICAOICMSSTDEV, CHAVENFEENTRADA = :CHAVENFEENTRADA, CGCCPFENTRADA = "
        ":CGCCPFENTRADA WHERE ID = :ID"_s,
        [&](TQueryBdeDbExpress &q) { ligaRestituicaoicmsstentdev(q, pReg, pReg.Numnfentrada); },
        TOperacaoDao::Atualizacao, g_classeRestituicaoicmsstentdevDAO);
}

bool TRestituicaoicmsstentdevDAO::InsereColecao(const TColRestituicaoicmsstentdev &pLista) const
{
    for (const TRestituicaoicmsstentdev &r : pLista)
        if (!Insere(r))
            return false;
    return true;
}

bool TRestituicaoicmsstentdevDAO::UpdateColecao(const TColRestituicaoicmsstentdev &pLista) const
{
    for (const TRestituicaoicmsstentdev &r : pLista)
        if (!Update(r))
            return false;
    return true;
}

bool TRestituicaoicmsstentdevDAO::Deleta(int pId) const
{
    return gravaDao(
        vConexao, u"DELETE FROM RESTITUICAOICMSSTENTDEV WHERE ID = :ID"_s,
        [&](TQueryBdeDbExpress &q) { q.ParamByName(u"ID"_s).AsInteger(pId); },
        TOperacaoDao::Exclusao, g_classeRestituicaoicmsstentdevDAO);
}

bool TRestituicaoicmsstentdevDAO::DeletaPedido(int pIDRestituicaoICMSSTDev) const
{
    return gravaDao(
        vConexao,
        u"DELETE FROM RESTITUICAOICMSSTENTDEV WHERE IDRESTITUICAOICMSSTDEV = :IDRESTITUICAO"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"IDRESTITUICAO"_s).AsInteger(pIDRestituicaoICMSSTDev);
        },
        TOperacaoDao::Exclusao, g_classeRestituicaoicmsstentdevDAO);
}
