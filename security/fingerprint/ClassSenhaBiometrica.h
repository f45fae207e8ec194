#pragma once
// The fingerprint reader as the screens see it: enrolment of three placements, comparison with a
// user's templates, reading for identification. One reader object serves the whole program; the
// drivers of the reader families derive from this class.

#include "core/data/TCondicao.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDispositivoBiometrico;
class TFbConexao;

enum TStatusLeitor { sNone, sCadastrando, sComparando, sVerificando };
enum TResultadoLeitor { rNone, rAceito, rRejeitado, rErro };

struct TDigitais
{
    QString Digital1;
    QString Digital2;
    QString Digital3;
};

class TSenhaBiometrica;
using TBeforeCapture = std::function<void(TSenhaBiometrica *ASender)>;
using TAfterCapture = std::function<void(TSenhaBiometrica *ASender, const QString &AMensagem)>;

class TUsuarioBiometrico
{
public:
    QString Usuario;
    QString Senha; // as stored in CADUSUA.SENHA (encoded)
    TDigitais Digitais;
};

/// Owns its users.
class TColecaoUsuarioBiometrico
{
public:
    TUsuarioBiometrico &AdicionaUsuario(const TUsuarioBiometrico &Usuario);
    TUsuarioBiometrico &getUsuario(int Indice) const { return *vItens.at(Indice); }
    int Count() const { return static_cast<int>(vItens.size()); }

private:
    std::vector<std::unique_ptr<TUsuarioBiometrico>> vItens;
};

class TSenhaBiometrica
{
public:
    virtual ~TSenhaBiometrica();
    TSenhaBiometrica(const TSenhaBiometrica &) = delete;
    TSenhaBiometrica &operator=(const TSenhaBiometrica &) = delete;

    virtual int FLeitorAtual() const { return -1; }
    virtual int FQuantidadeLeitores() const { return 0; }
    virtual QString FNumeroSerie() const { return {}; }
    virtual bool FAtivo() const { return false; }
    virtual bool FAtivaDispositivo() { return false; }
    virtual bool FDesativaDispositivo() { return false; }
    virtual void IniciaCaptura(TStatusLeitor vfStatus) { vStatus = vfStatus; }
    /// The user whose templates match the reader's last reading; none without a match. The
    /// reader's templates are cleared in every case.
    virtual std::unique_ptr<TUsuarioBiometrico>
    FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario);
    /// The template of the last capture.
    virtual QString FGetDigital() const { return {}; }

    /// True when the device is working or could be opened; raises the communication error.
    bool AtivarLeitor();
    bool DesativarLeitor();
    bool ReAtivarLeitor();
    void FinalizaCaptura() { vStatus = sNone; }
    void ClearDigitais() { vDigitais = TDigitais(); }

    TStatusLeitor Status() const { return vStatus; }
    TResultadoLeitor Resultado() const { return vResultado; }
    const TDigitais &Digitais() const { return vDigitais; }
    void Digitais(const TDigitais &pDigitais) { vDigitais = pDigitais; }
    TBeforeCapture OnBeforeCapture;
    TAfterCapture OnAfterCapture;

protected:
    TSenhaBiometrica() = default;

    /// The texts in which the two families' drivers differ.
    struct TTextosLeitor
    {
        QString ErroCaptura; // enrolment
        QString ErroComparacao;
        QString ErroLeitura;
        QString LeituraFeita;
    };

    /// One finger placed: handled after Status, the outcome in Resultado and OnAfterCapture.
    /// pCaptura gives the template; a failure there or in the handling is delivered and raised.
    void PProcessaCaptura(const std::function<QString()> &pCaptura);
    /// Whether a captured template matches a stored one.
    virtual bool FConfere(const QString &pArmazenada, const QString &pCapturada) = 0;
    virtual TTextosLeitor Textos() const = 0;
    /// The ZK engine announces a capture before it is handled; Nitgen does not.
    virtual bool AvisaAntesDaCaptura() const = 0;
    /// The ZK driver compares from the third placement on; Nitgen goes back to idle on its own.
    virtual bool ComparaAposCadastro() const = 0;
    /// The reader's template an enrolled one is compared with at identification (1 to 3).
    virtual const QString &DigitalDeReferencia(int pIndice) const = 0;

    TStatusLeitor vStatus = sNone;
    TResultadoLeitor vResultado = rNone;
    TDigitais vDigitais;

private:
    QString cadastra(const QString &pCaptura);
    QString compara(const QString &pCaptura);
    QString le(const QString &pCaptura);
};

namespace ClassSenhaBiometrica {

/// The reader of PARACAD.MODELOLEITORDIGITAL: "0" ZK, "1" Nitgen; none for another value.
/// Raises the driver's creation error when the device cannot be had.
std::unique_ptr<TSenhaBiometrica> CriaLeitor(const QString &pModelo);

/// The program's one reader, or null.
TSenhaBiometrica *Leitor();
/// Makes the program's reader of a model when none exists; null for an unknown model. Raises
/// the creation error.
TSenhaBiometrica *PreparaLeitor(const QString &pModelo);
/// Deactivates and frees the program's reader (the login screen's end).
void LiberaLeitor();
/// Puts a reader in place of the program's (tests: a reader over a device of their own).
void DefineLeitor(std::unique_ptr<TSenhaBiometrica> pLeitor);

/// PARACAD.MODELOLEITORDIGITAL; empty when unset or unreadable.
QString ModeloConfigurado();
/// Who a fingerprint list holds: the rows of pTabela (CADUSUA or CLIENTE) with the three
/// fingerprints enrolled, each named by the column pNome with the column pSegundo (none when
/// empty) kept as its Senha, limited by pFiltro (conditions joined with AND, values bound) and
/// ordered by pOrdem.
struct TConsultaDigitais
{
    QString Tabela;
    QString Nome;
    QString Segundo;
    TCondicao Filtro;
    QString Ordem;
};
std::unique_ptr<TColecaoUsuarioBiometrico> CarregaComDigitais(TFbConexao &pConexao,
                                                              const TConsultaDigitais &pConsulta);
/// The users with three enrolled fingerprints (managers only when asked), without their
/// passwords: for the approval and release dialogs the match itself is the credential.
std::unique_ptr<TColecaoUsuarioBiometrico> CarregaUsuariosBiometricos(bool pSoGerentes);
/// Activates the reader when needed and starts identification, telling each step through
/// pAviso; false when the reader could not be activated.
bool IniciaIdentificacao(TSenhaBiometrica &pLeitor,
                         const std::function<void(const QString &)> &pAviso,
                         TAfterCapture pAposCaptura);
/// The reader start of the approval and release dialogs: with a reader configured, starts
/// identification (steps told through pAviso, captures to pAposCaptura) and loads the users
/// into pUsuarios once (managers only when asked). True when the dialog shows its fingerprint
/// panel; a failure is shown as an alert.
bool IniciaLeitorDeAprovacao(const std::function<void(const QString &)> &pAviso,
                             TAfterCapture pAposCaptura,
                             std::unique_ptr<TColecaoUsuarioBiometrico> &pUsuarios,
                             bool pSoGerentes);

} // namespace ClassSenhaBiometrica
