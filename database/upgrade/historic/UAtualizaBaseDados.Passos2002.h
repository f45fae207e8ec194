#pragma once
// What the steps from 20.02 on share about the maker's own installation and services.
#include <QString>

#include <exception>

namespace Passos2002 {
/// The maker's own installation gets a few tables and rows no customer has.
bool ehInstalacaoDoFabricante();
/// A web service of the maker; its host is the setting TARNOVELISK_HOST_SERVICOS_KOV.
QString urlServicoKov(const QString &pCaminho);
/// The address of the maker's support chat; $nome and $empresa are filled where it is opened.
QString linkChat();
/// The error's class, as the failure reports of the steps name it.
QString nomeDaClasse(const std::exception &pErro);
} // namespace Passos2002
