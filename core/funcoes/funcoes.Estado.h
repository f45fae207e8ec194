#pragma once
// Process-wide state of unit funcoes: the session mirror, values that routines pass to each
// other, the record types the unit declares for its callers and the table of state codes.
// Everything here belongs to the user-interface thread, which alone writes it.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace funcoes {

/// Date texts of the program, whatever the regional settings say. Dates are always written and
/// read with this format, and Qt never changes the program's formats when the system's regional
/// settings change, so nothing has to be switched off at start-up.
inline const QString FormatoDataCurta = QStringLiteral("dd/MM/yyyy");

// Session mirror: empty until the login (and the main window, for the company name) fills it.
inline QString CodEmpresaAtual;
inline QString UsuarioAtual;
inline QString DataMovimentoAtual; // "dd/mm/yyyy"
inline QString NomeEmpresa;
inline QString VersaoSistema; // set by the entry routine

struct Registro
{
    QString MDataVencimento;
    double MValorParcela = 0.0;
    int MTipoDoc = 0; // ordinal of the document type of the instalment
    QString MDoctoFornec;
    double MJuros = 0.0;
    bool MEntrada = false;
};

struct RegParamJuros
{
    QString MTipoDiasJuros;
    double MTaxaJuros = 0.0;
    double MCarenciaJuros = 0.0;
    double MJurosVmDolar = 0.0;
    QString MTipoJuros;
    QString MUsarDtMov;
    QString MSugereJuros;
};

struct RegVarCorel
{
    QString MNomeTabela;
    QString MNomeCampo;
    int MOrdPad = 0;
};

struct TDadosPisCofins
{
    double AliqPis = 0.0;
    QString CstPis;
    bool PisST = false;
    double AliqCofins = 0.0;
    QString cstCofins;
    bool CofinsST = false;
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
};

struct TArquivoIni
{
    QString urlws;
    QString versao;
    QString ufSigla;
    QString ufIbge;
    QString tipoAmbiente;
};

struct TArquivoXml
{
    QString original;
    QString assinado;
    QString retorno;
};

struct TTransacaoBancaria
{
    QString CodBanco;
    QString CodAgencia;
    QString Conta;
    QString Valor;
    QString Documento;
    QString Transacao;
    double Soma = 0.0;
};

/// Components of a screen, not owned (the widget tree owns them).
using ArrayDeComponente = QList<QObject *>;

/// Formats the value fields of the search grids with the edit mask the grid configuration sets.
class TPesquisa
{
public:
    QString FormataDecimalPesquisa(double pValor, const QString &pMascaraEdicao) const;
};

// Values the routines pass to each other.
inline RegParamJuros ParamJuros;
inline QStringList ListaLotes; // lot lines of the last MontaTextoLotes
inline bool EmContingenciaSVC = false;
inline const TPesquisa Pesquisa;

/// The 27 state codes in the unit's fixed order, position by position beside the
/// state-registration validators.
inline const QStringList SiglasEstados = {
    QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"),
    QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
    QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MT"),
    QStringLiteral("MS"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PR"),
    QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
    QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"),
    QStringLiteral("SP"), QStringLiteral("SE"), QStringLiteral("TO")};

} // namespace funcoes
