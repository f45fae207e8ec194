#include "core/funcoes/funcoes.Transacoes.h"

#include "platform/db/FbConexao.h"

#include <QHash>

namespace funcoes {

namespace {

// Who began the open transaction of a connection: the number, and which transaction it was, so
// that a transaction begun later by someone else on the same connection is not taken for it.
struct TDono
{
    qint32 id = 0;
    quint64 numeroTransacao = 0;
};

QHash<const TFbConexao *, TDono> &donos()
{
    static QHash<const TFbConexao *, TDono> tabela;
    return tabela;
}

bool pertenceA(const TFbConexao &pConexao, qint32 pId)
{
    const auto dono = donos().constFind(&pConexao);
    return pConexao.EmTransacao() && dono != donos().cend() && dono->id == pId
           && dono->numeroTransacao == pConexao.NumeroTransacao();
}

void marcaAtual(qint32 pId)
{
    TransacaoAtual = {quint32(pId), TIsolamentoTransacao::ReadCommitted};
}

} // namespace

void IniciaTransacaoConexao(TFbConexao &pConexao, qint32 pId)
{
    if (pConexao.EmTransacao())
        return;
    marcaAtual(pId);
    pConexao.IniciaTransacao(); // read committed
    donos().insert(&pConexao, {pId, pConexao.NumeroTransacao()});
}

void ConfirmaTransacaoConexao(TFbConexao &pConexao, qint32 pId)
{
    if (!pertenceA(pConexao, pId))
        return;
    marcaAtual(pId);
    pConexao.ConfirmaTransacao();
    donos().remove(&pConexao);
}

void CancelaTransacaoConexao(TFbConexao &pConexao, qint32 pId)
{
    if (!pertenceA(pConexao, pId))
        return;
    marcaAtual(pId);
    pConexao.CancelaTransacao();
    donos().remove(&pConexao);
}

} // namespace funcoes
