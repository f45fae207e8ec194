#pragma once
// Process-wide state of unit funcoes: the mirror of the logged session and the records the unit
// declares for its callers. Only the user-interface thread writes it.
#include <QString>
#include <QStringList>

namespace funcoes {

inline QString CodEmpresaAtual;    // branch of the login, two characters ("01")
inline QString UsuarioAtual;       // login name
inline QString DataMovimentoAtual; // movement date of the login, "dd/mm/yyyy"
inline QString NomeEmpresa;
/// True while the NF-e sending works in SVC contingency.
inline bool EmContingenciaSVC = false;
/// Lot lines of an invoice item, written by MontaTextoLotes.
inline QStringList ListaLotes;

struct TDadosPisCofins
{
    double AliqPis = 0.0;
    QString CstPis;
    bool PisST = false;
    double AliqCofins = 0.0;
    QString cstCofins;
    bool CofinsST = false;
    friend bool operator==(const TDadosPisCofins &, const TDadosPisCofins &) = default;
};

struct TListaServicosNfe
{
    QString CodMunicipio;
    QString CodAtividade;
    QString DescAtividade;
    QString codListaServico;
    QString DescListaServico;
    double Aliquota = 0.0;
    bool Isento = false;
    friend bool operator==(const TListaServicosNfe &, const TListaServicosNfe &) = default;
};

struct TArquivoIni
{
    QString urlws;
    QString versao;
    QString ufSigla;
    QString ufIbge;
    QString tipoAmbiente;
    friend bool operator==(const TArquivoIni &, const TArquivoIni &) = default;
};

} // namespace funcoes
