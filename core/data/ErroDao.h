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
