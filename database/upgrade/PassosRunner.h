#pragma once
// Small routines the labelled steps from 26.03 on share.
#include <QString>

#include <functional>

class TAtualizacaoBaseDados;

namespace PassosRunner {

/// Generator pGerador and the before-insert trigger pTrigger of pTabela that gives pColuna the
/// generator's next value when it comes NULL or 0; each written only when missing, nothing when
/// the table is missing. pInicio: the value a generator created here starts from.
void Identidade(TAtualizacaoBaseDados &pA, const QString &pGerador, const QString &pTabela,
                const QString &pTrigger, const QString &pColuna = QStringLiteral("ID"),
                qint64 pInicio = 0);

/// A step that reports nothing of its own: progress, pCorpo, the key. A failure (its statement
/// has reported it) is raised again as its message, a carriage return and its class name, which
/// ends the run; the key stays pending.
void PassoQueEncerra(TAtualizacaoBaseDados &pA, const QString &pScript, bool pGravar,
                     const std::function<void()> &pCorpo);

/// The published address of the MDF-e authoriser's service pServico in production ("1") or
/// homologation.
QString UrlServicoMdfe(const QString &pAmbiente, const QString &pServico);

} // namespace PassosRunner
