#pragma once
// Unit Util.Funcoes: the utility singleton. Its methods are implemented per topic in
// Util.Funcoes.<Topico>.cpp.
#include "core/util/UClassFuncoes.Validacao.h"
#include "core/util/Util.Enum.h"
#include "core/util/Util.Propriedades.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QChar;

namespace Util::Funcoes {

/// Shape of the difference list of `TFuncoes::ComparaObjetos`.
enum TModeloLista { mlLog = 0, mlTratar = 1 };

/// What the system tells of a started process (here only its id).
struct TProcessInformation
{
    qint64 dwProcessId = 0;
};

/// A command started by ExecComando or ExecComandoECapturaSaida that has not finished.
struct TInfoProcesso_ExecComando
{
    QString ProcessName; // full path of the program's executable
    TProcessInformation ProcessInfo;
    std::shared_ptr<std::atomic<bool>> Encerrar; // set to end it; its runner ends and reaps it
};

/// Receives each block of a command's console output.
using TCallBackSaida_ExecComando = std::function<void(const QString &pTexto)>;

/// Property names split by kind; both absent when the object is missing or publishes nothing.
struct TPropriedades
{
    std::optional<QStringList> Simples;
    std::optional<QStringList> Classes; // object-typed: sub-objects and lists of models
};

// Validation, accents and value in words.
using UClassFuncoes::TFuncoes::TRangePrefixGTIN; // one GS1 table for both units

enum class TTipoPessoa { tpFisica = 0, tpJuridica = 1 };

/// The parts of an NF-e, NFC-e or CT-e access key, cut by position.
struct TChaveAcesso
{
    QString UF;
    QString AAMM;
    QString CNPJ;
    QString CPF;
    QString Modelo;
    QString Serie;
    QString NumeroDFe;
    QString FormaEmissao;
    QString CodigoNumerico;
    QString DV;
    QString Completa;

    /// True when any part but CPF is blank.
    bool IsEmpty() const;
};

enum class TCaractere {
    ccEspeciais = 0,
    ccSimbolos = 1,
    ccAlfa = 2,
    ccNormais = 3,
    ccSimbolosPerigosos = 4
};

/// A set of TCaractere.
class TCaracteres
{
public:
    TCaracteres() = default;
    TCaracteres(std::initializer_list<TCaractere> pClasses)
    {
        for (const TCaractere classe : pClasses)
            m_bits |= bit(classe);
    }
    bool contains(TCaractere pClasse) const { return (m_bits & bit(pClasse)) != 0; }
    bool isEmpty() const { return m_bits == 0; }

private:
    static unsigned bit(TCaractere pClasse) { return 1u << static_cast<unsigned>(pClasse); }
    unsigned m_bits = 0;
};

class TFuncoes
{
public:
    /// The one instance, made on first use (thread-safe) and kept until the process ends.
    static TFuncoes &get();

    TFuncoes(const TFuncoes &) = delete;
    TFuncoes &operator=(const TFuncoes &) = delete;

    // Property access by name and object copying.
    void PreenchePropriedade(TObjeto pObjeto, const QString &pPropertyName,
                             const QVariant &pValue) const;
    QVariant ValorPropriedade(TObjetoConst pObjeto, const QString &pPropertyName) const;
    /// Names of the properties that are not object-typed; none when the object is missing or
    /// publishes nothing, empty when all of them are object-typed.
    std::optional<QStringList> RetornaListaPropriedades(TObjetoConst pObjeto) const;
    TPropriedades RetornaListaPropriedadesDivididas(TObjetoConst pObjeto) const;
    QVariant CopiaObjeto(TObjetoConst pObj) const;
    template <TModelo T>
    T CopiaObjeto(const T &pObj) const
    {
        return Propriedades::copia(pObj);
    }
    /// Copies `pObj1` into `pObj2` (sub-objects as new deep copies; a list gets copies of the
    /// source's elements appended). Nothing unless both are present and of the same type.
    void CopiaObjeto(TObjetoConst pObj1, TObjeto pObj2) const;
    /// Differences from `pObj1` (old) to `pObj2` (new); none when equal, the same object,
    /// missing or of different types. `mlLog`: "Nome: De antigo para novo" lines, sub-objects'
    /// lines inline; `mlTratar`: one entry per property with the old and new values, or with the
    /// sub-object's own entries in `Sub`.
    std::optional<std::vector<TDiferenca>> ComparaObjetos(TObjetoConst pObj1, TObjetoConst pObj2,
                                                          TModeloLista pModeloLista) const;

    // Validation, accents and value in words.
    bool ValidaCNPJCPF(const QString &pCNPJCPF, TTipoPessoa pTipoPessoa) const;
    /// Raises EConvertError for a character that is not a digit.
    QString Mod11(const QString &pCodigo) const;
    /// Fills pChaveAcesso by position (also when it then raises) and answers true, or raises
    /// the message of the first part found wrong.
    bool ValidaChaveAcesso(const QString &pChave, TChaveAcesso &pChaveAcesso) const;
    bool ValidaCodigoEAN(const QString &pCodigo) const;
    bool ValidaPrefixoEANNacional(const QString &pCodigo) const;
    bool ValidaPrefixoGS1(const QString &pCodigo) const;
    QString RetornaSiglaOuCodigoUF(const QString &pSigla, const QString &pCodigo) const;
    /// From 0 to 999 999 999 999.99; any other value raises.
    QString ValorPorExtenso(double pValor, bool pMoeda, int pTipo) const;
    QString TrocaAcento(const QString &pTexto) const;
    QString RetiraCaracteres(const QString &pTexto, TCaracteres pCaracteres) const;
    bool IsCaractere(QChar &pChar, TCaracteres pCaracteres) const;
    QString RemoveCaracteresEspeciais(const QString &pTexto) const;
    QString ConverteEspecialXMLToStr(const QString &pTexto) const;
    // Processes, commands and services.
    /// Runs a command line (split at blanks, double quotes grouping; never through a shell) and
    /// waits; true when it ended with exit code 0. False when new commands are refused, when it
    /// cannot be started, or for any other end.
    bool ExecComando(const QString &pComando);
    /// The same with the console output (standard output and error) handed, block by block, to
    /// the callback and written to the file when its trimmed path is not empty. A file that
    /// cannot be created throws before the command starts; a callback that throws ends the
    /// command and the exception reaches the caller.
    bool ExecComandoECapturaSaida(const QString &pComando,
                                  const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                  const QString &pCaminhoArquivoSaida_ExecComando);
    /// Ends every running command of the list, then refuses new ones for the given seconds on
    /// the calling thread (negative: no refusal).
    void FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando);
    /// Number of commands running now.
    qsizetype QuantidadeProcessos_ExecComando() const;
    /// Starts a command line without waiting; its id, or 0.
    qint64 CriaProcesso(const QString &pCommand) const;
    /// Full path of the process's executable; empty when there is none.
    QString RetornaNomeProcessoDoProcessInformation(const TProcessInformation &pProcessInformation) const;
    QString RetornaNomeProcessoDoPID(quint32 pProcessID) const;
    QString RetornaNomeProcessoDoPID(qint32 pProcessID) const;
    /// How many running processes have this executable file name, ignoring case.
    int QuantidaProcessoRodando(const QString &pNome) const;
    bool ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const;
    /// End the process (and the processes it started) by name or id, only when this program
    /// started it; nothing is reported.
    void FinalizarProcessoPeloNome(const QString &pNomeProcesso) const;
    void FinalizarProcessoPeloPID(qint64 pProcessID) const;
    /// Only this program's own windows can be found and brought forward.
    quintptr GetHWNDFromPID(qint64 pId) const;
    void SetaFocoProcessoExterno(quintptr pHandle) const;
    /// Services are systemd units; starting and stopping need the rights systemd asks for.
    bool IniciarServico(const QString &pNomeServico) const;
    bool PararServico(const QString &pNomeServico) const;
    Util::Enum::TStatusServico VerificaServico(const QString &pNomeServico) const;

    // Date and time entry completion.
    /// Completes a typed date (the digits alone are accepted: "05042023"). Throws "Período
    /// inválido." and the text for a single year digit left, "Data inválida." when the result is
    /// no date; a text with nothing typed comes back unchecked.
    QString CompletaData(const QString &pData, int pAnoBase) const;
    /// Completes a time to "hh:mm:ss" with the current minute and second; throws "Hora
    /// inválida." when it is no time. A text with nothing typed comes back unchecked.
    QString CompletaHora(const QString &pHora) const;
    /// 0 "Domingo" to 6 "Sábado"; "Indefinido" otherwise.
    QString retornaDescricaoDiaSemana(int pDia) const;

    // Padding, conversion and search helpers.
    QString RetornaEspaco(int pTamanho) const;
    QString PadL(const QString &pString, int pTamanho) const;
    QString PadR(const QString &pString, int pTamanho) const;
    QString PadC(const QString &pString, int pTamanho) const;
    QString StrZero(const QString &pString, int pTamanho) const;
    QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2) const;
    /// The character code minus 48, kept to 8 bits ("0".."9" give 0..9).
    qint8 CharToInt(QChar pCaractere) const;
    QChar IntToChar(qint8 pInteiro) const;
    QString SoNumero(const QString &pValor) const;
    /// Every character a decimal digit; true for the empty text.
    bool isNumero(const QString &pValor) const;
    /// "007" gives "7"; empty when the text is no 32-bit integer.
    QString RetiraZeroAEsquerda(const QString &pNumero) const;
    QString AsciiToHex(const QByteArray &pBinaryString) const;
    /// 999.999.999-99 for texts shorter than 12 characters, else 99.999.999/9999-99.
    QString FormataCNPJCPF(const QString &pCNPJCPF) const;
    /// A number pattern for a field of `pTamanho` characters with `pDecimais` decimals
    /// (10 and 2 give "###,##0.00").
    QString MontaMascara(int pTamanho, int pDecimais) const;
    /// Up to seven digits of a version text ("2.3.15.12" gives 2315120); 0 when none.
    int VersaoEmNumero(const QString &pVersao) const;
    QString Base26(qint64 pNumero) const;
    QString Base36(qint64 pNumero, int pQuantidadeCasas) const;
    /// Every occurrence, left to right without overlaps; an empty `pAnterior` changes nothing.
    QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo) const;
    /// Position (1-based) of the last occurrence, overlaps allowed; 0 when none.
    int PosLast(const QByteArray &SubStr, const QByteArray &S) const;
    QString RetornarConteudoEntre(const QString &Frase, const QString &Inicio, const QString &Fim,
                                  bool IncluiInicioFim) const;
    QString CopyRight(const QString &pString, int pQuantidade) const;
    QString ExtractFileNameFromURL(const QString &FileName) const;
    QString EliminaEspacoDuplo(const QString &pTexto) const;
    /// CR LF after every `pTamanhoLinha` characters, also after the last when it fills a line.
    QString AdicionaQuebraLinha(const QString &pTexto, int pTamanhoLinha) const;
    /// The text in code page 1252 (QByteArray keeps the closing zero); a character the page
    /// lacks becomes "?", as the system's conversion does.
    QByteArray StrToAnsiChar(const QString &pTexto) const;
    QString GeraStringHash(int pTamanho, int pTipo) const;
    /// The numbers 1 to 10 shuffled and written one after the other (11 characters).
    QString geraCodigoAleatorio() const;
    /// `pTamanho` three-digit character codes in reverse order; raises EConvertError on a group
    /// that is no number.
    QString Descripta(const QString &pString, int pTamanho) const;
    /// Byte-wise XOR with the key (a byte equal to its key byte stays); applied twice it gives
    /// the text back.
    QByteArray StrCrypt(const QByteArray &AString, const QByteArray &StrChave) const;

    // Rounding and arithmetic.
    /// Half away from zero on the value cleaned to 15 digits; 0 when the text does not read back.
    double Round(double pValor, int pDecimais) const;
    /// Cuts on the 15-digit text; raises EConvertError when the cut text is no number.
    double Trunc(double pValor, int pDecimais) const;
    double DivisaoSegura(double pDividendo, double pDivisor) const;

    // Machine information, network checks and file helpers. Windows facts have their nearest
    // Linux answer, as each routine says.
    /// Total physical memory in MiB; raises "Falha ao obter a informação sobre a memória total.".
    int RetornaTotalMemoriaRAMEmMegabytes() const;
    /// Total minus available memory in MiB; raises "Falha ao obter a informação sobre a memória
    /// usada.".
    int RetornaUsoMemoriaRAMEmMegabytes() const;
    /// The processor's model name; empty when unknown, "Erro ao obter informações da CPU" on error.
    QString RetornaModeloCPU() const;
    /// Use of all processors over a tenth of a second, in percent; errors raise "Erro: " + reason.
    int RetornaPorcetagemUsoCPU() const;
    QString RetornaSistemaOperacionalMaquina() const;
    /// COMPUTERNAME when set, else the host name.
    QString RetornaNomeMaquina() const;
    QString NomeComputador() const;
    /// USERNAME when set, else USER.
    QString RetornaNomeUsuarioMaquina() const;
    /// The user the process runs as.
    QString UsuarioLogadoWindows() const;
    /// First IPv4 address of the machine's own host name, dotted; empty on failure.
    QString RetornaIPLocalMaquina() const;
    /// There is no Windows system folder here: empty.
    QString PathSystem() const;
    /// The application folder, with a trailing separator.
    QString RetornaCaminhoAplicacaoAtual() const;
    /// The machine identifier (see UClassFuncoes::TFuncoes::SerialNumHd).
    QString SerialNumHd() const;
    QString SerialVolume() const;

    /// A configured network connection (not a reachability test).
    bool VerificaRedeConfigurada() const;
    /// A GET of `EnderecoTesteInternet` completes within 3 s to connect and 3 s to read.
    bool VerificaConexaoInternet() const;
    /// The server answers 200 or 300, fetched from the server, never from a cache.
    bool VerificaConectividade(const QString &pUrl) const;
    /// The address `VerificaConexaoInternet` fetches (a setting; a well-known public site).
    static QString EnderecoTesteInternet();
    static void DefineEnderecoTesteInternet(const QString &pEndereco);

    /// Size in bytes; 0 when the file does not exist.
    qint64 TamanhoArquivo(const QString &pNomeArquivo) const;
    /// "Nenhum" for 0; else "0.00" and " KB", " MB" or " GB", decimal (1000) or binary (1024).
    QString TamanhoArquivoFromBytesToString(qint64 pTamanhoEmBytes, bool pValorArredondado) const;
    QString TamanhoArquivoFromKilobytesToString(double pTamanhoEmKilobytes,
                                                bool pValorArredondado) const;
    QString TamanhoArquivoFromMegabytesToString(double pTamanhoEmMegabytes,
                                                bool pValorArredondado) const;
    /// The last lines (all for -1), each trimmed and followed by " | "; empty when no file.
    QString RetornaUltimasLinhasArquivo(const QString &pCaminhoArquivo, int pNumLinhas) const;
    /// True when the folder does not exist or holds nothing.
    bool ValidaDiretorioVazio(const QString &pCaminhoDir) const;
    /// Shortens a path for display to about `pTamanho` characters, keeping the file name.
    QString ReduzTamanhoPatchFile(const QString &pCaminho, int pTamanho) const;

private:
    TFuncoes() = default;

    bool executaRegistrado(const QString &pComando,
                           const std::function<void(const QByteArray &)> &pAoLerSaida);

    mutable std::mutex vTravaProcessos_ExecComando;
    std::list<TInfoProcesso_ExecComando> vInfoProcessos_ExecComando;
    std::atomic<bool> vBloqueiaNovosProcessos_ExecComando{false};
};

} // namespace Util::Funcoes
