#pragma once
// The write-failure texts every table DAO raises, in one place.
#include "platform/EBase.h"

#include <QString>

#include <exception>

enum class TOperacaoDao { Insercao, Atualizacao, Exclusao, AtualizacaoOuInsercao };

/// "Ocorreu um erro ao tentar inserir os dados da " (atualizar, apagar, atualizar/inserir) + the
/// DAO's class name + "." + CR + "Motivo: " + the inner message.
EBase erroDao(TOperacaoDao pOperacao, const QString &pClasseDao, const std::exception &pErro);
/// The message of any exception: EBase's Portuguese text, else what().
QString mensagemDe(const std::exception &pErro);
/// Raises pMensagem as an EBancoDados with pErro's codes when pErro is one (so that a caller can
/// still tell a deadlock and try the work again), else as an EBase.
[[noreturn]] void lancaMantendoCodigos(const QString &pMensagem, const std::exception &pErro);

/// Whether a failure raised again ends with the name of the inner failure's class.
enum class TClasseDoErro { Mostra, Omite };
/// Raises pTexto, CR and pErro's message (pTexto and its CR left out when pTexto is empty), then
/// CR and the name of pErro's class unless pClasse omits it, keeping pErro's codes.
[[noreturn]] void relancaComMotivo(const QString &pTexto, const std::exception &pErro,
                                   TClasseDoErro pClasse = TClasseDoErro::Mostra);
/// Runs pAcao; a failure is raised again through relancaComMotivo (pTexto, CR, its message and,
/// unless pClasse omits it, CR and its class), keeping its codes.
template <class F>
auto comMotivoDeErro(const QString &pTexto, F pAcao, TClasseDoErro pClasse = TClasseDoErro::Mostra)
    -> decltype(pAcao())
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        relancaComMotivo(pTexto, e, pClasse);
    }
}
/// Runs pAcao; a failure is raised again as pPrefixo followed by its message, keeping its codes.
template <class F> auto comPrefixoDeErro(const QString &pPrefixo, F pAcao) -> decltype(pAcao())
{
    try {
        return pAcao();
    } catch (const std::exception &e) {
        lancaMantendoCodigos(pPrefixo + mensagemDe(e), e);
    }
}
