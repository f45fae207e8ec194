#pragma once
// The environment, model and version vocabularies every NF-e service shares.

enum class TpcnTipoAmbiente { taProducao, taHomologacao };
enum class TpcnModeloDF { moNFe, moNFCe };
enum class TpcnVersaoDF { ve200, ve300, ve310, ve400 };
enum class TpcnVersaoQrCode { veqr000, veqr100, veqr200, veqr300 };
enum class TForcarGeracaoTag { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
