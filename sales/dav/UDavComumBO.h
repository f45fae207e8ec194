#pragma once
// Steps every DAV processor takes the same way: the audit key, the header write, the freights,
// the wholesale discount values and the transaction a save runs in.
#include "core/log/ULogBO.h"
#include "sales/UVenda.h"

#include <QString>

#include <functional>
#include <optional>

class TFbConexao;
class TParamdav;
class TVendaBO;

namespace UDavComumBO {

/// The logged branch, "55" and the sale's order code, without separators.
QString ChaveLog(const TVenda &pVenda);
void Registra(const QString &pTabela, const QString &pChave, TTipoAcaoLog pAcao,
              const QString &pObs);
/// A saved sale is updated, a new one inserted and numbered; the mirror follows either way
/// when pEspelha.
void GravaCabecalho(TVendaBO &pBO, TVenda &pVenda, bool pEspelha);
void GravaFretes(TVendaBO &pBO, TVenda &pVenda);
void GravaValoresAtacado(TFbConexao &pConexao, TVenda &pVenda);
/// The sales-document parameters of the header's branch; none when the branch has none.
std::optional<TParamdav> ParametrosDaFilial(TFbConexao &pConexao, const TVenda &pVenda);
QString CodProd(const TItem &pItem);
/// pTrabalho inside a transaction of the connection, confirmed at its end; a failure cancels
/// it before pAposFalha runs (outside it) and is raised again with its own message.
void EmTransacao(TFbConexao &pConexao, const std::function<void()> &pTrabalho,
                 const std::function<void(const QString &)> &pAposFalha);

} // namespace UDavComumBO
