#pragma once
// Writer of fiscal XML one element at a time: values are formatted by field type and checked
// against the layout's size limits; every problem becomes an alert line and the element is still
// written. The NF-e document, the tax authority's requests and the bank web-service requests are
// written with it, optionally also as a pipe-separated TXT from a layout of records.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

enum class TpcnTipoCampo {
    tcStr,
    tcInt,
    tcDat,
    tcDatHor,
    tcEsp,
    tcDe2,
    tcDe3,
    tcDe4,
    tcDe5,
    tcDe6,
    tcDe7,
    tcDe8,
    tcDe10,
    tcHor,
    tcDatCFe,
    tcHorCFe,
    tcDatVcto,
    tcDatHorCFe,
    tcBoolStr,
    tcStrOrig,
    tcNumStr,
    tcInt64,
    tcDe1,
    tcDatBol
};

enum class TpcnFormatoGravacao { fgXML, fgTXT };

/// Decimal places of a decimal field type; none for the other types.
std::optional<int> CasasDecimais(TpcnTipoCampo pTipo);

/// The options both XML writers read when they format a field, filter its text and word an alert.
class TOpcoesEscritaXML
{
public:
    QChar DecimalChar = u'.';
    bool SomenteValidar = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool SuprimirDecimais = false;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QString QuebraLinha;
};

class TGeradorOpcoes : public TOpcoesEscritaXML
{
public:
    bool IdentarXML = false;
    int NivelIdentacao = 0;
    int TamanhoIdentacao = 3;
    bool TagVaziaNoFormatoResumido = true;
};

/// A field's value as it is written, whether it counts as empty, and its alert messages in order.
struct TCampoFormatado
{
    QString Conteudo;
    bool Vazio = false;
    QStringList Alertas;
};

/// Formats a field by its type and checks its size; ocorrencias 1 is required. With
/// pMenorSoAcimaDeUm a content of one character raises no "too short" alert.
TCampoFormatado FormataCampo(TpcnTipoCampo Tipo, int min, int max, int ocorrencias,
                             const QVariant &valor, const TOpcoesEscritaXML &pOpcoes,
                             bool pMenorSoAcimaDeUm = false);

/// Which of the CNPJ and CPF elements a document number goes into, filled with zeros when asked.
struct TCampoCNPJCPF
{
    bool CNPJ = true;
    QString Numero;
    bool DigitoInvalido = false;  // alert "Conteúdo inválido" on the element
    bool TamanhoInvalido = false; // alert "Conteúdo inválido" on the pair

    QString Tag() const { return CNPJ ? QStringLiteral("CNPJ") : QStringLiteral("CPF"); }
    int Tamanho() const { return CNPJ ? 14 : 11; }
};
TCampoCNPJCPF EscolheCNPJCPF(const QString &CNPJCPF, bool obrigatorio, bool PreencheZeros);

/// The alert line of pFormato, or nothing when the message is blank.
std::optional<QString> LinhaDeAlerta(const QString &pFormato, const QString &pTagNivel,
                                     const QString &ID, const QString &TAG,
                                     const QString &Descricao, const QString &Alerta);

class TGerador
{
public:
    TGerador();

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT; // empty: no TXT is produced
    QStringList ListaDeAlertas;
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;
    QString FIgnorarTagNivel;     // "|tag|tag|": groups kept out of the path shown in alerts
    QString FIgnorarTagIdentacao; // "|tag|tag|": groups written one level less indented

    const QString &TagNivel() const { return m_tagNivel; }

    /// TAG is the whole text between "<" and ">"; a closing tag begins with "/".
    void wGrupo(const QString &TAG, const QString &ID = {}, bool Identar = true);
    /// ocorrencias: 1 required, 0 optional, negative skips the call.
    void wCampo(TpcnTipoCampo Tipo, const QString &ID, const QString &TAG, int min, int max,
                int ocorrencias, const QVariant &valor, const QString &Descricao = {},
                bool ParseTextoXML = true, const QString &Atributo = {});
    void wCampoCNPJCPF(const QString &ID1, const QString &ID2, const QString &CNPJCPF,
                       bool obrigatorio = true, bool PreencheZeros = true);
    void wCampoCNPJ(const QString &ID, const QString &CNPJ, int cPais, bool obrigatorio);
    void wCampoCPF(const QString &ID, const QString &CPF, int cPais, bool obrigatorio);
    void wAlerta(const QString &ID, const QString &TAG, const QString &Descricao,
                 const QString &Alerta);
    void wTexto(const QString &Texto);
    /// Writes the text and CR LF in code page 1252, replacing the file; raises EBase when the
    /// file cannot be written.
    bool SalvarArquivo(const QString &CaminhoArquivo,
                       TpcnFormatoGravacao FormatoGravacao = TpcnFormatoGravacao::fgXML) const;

    void gtNivel(const QString &ID);
    void gtCampo(const QString &Tag, const QString &ConteudoProcessado);
    void gtAjustarRegistros(const QString &ID);

private:
    void acrescenta(const QString &pTexto);
    void campoDocumento(const QString &pID, const QString &pTag, int pTamanho,
                        const QString &pDescricao, const QString &pNumero, int cPais,
                        bool pObrigatorio);

    QString m_tagNivel;
};

/// The content filter of text elements: accents and control characters, code page 1252,
/// XML escapes, runs of spaces, line breaks and the surrounding blanks, by the options.
QString FiltraTextoXML(const QString &pTexto, const TOpcoesEscritaXML &pOpcoes);
/// The value with exactly pCasas decimals, halves rounded away from zero as the value is written
/// in decimal (12.345 gives 12.35), pSeparador between the parts.
QString FormataDecimal(double pValor, int pCasas, QChar pSeparador);
