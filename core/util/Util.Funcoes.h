#pragma once
// Unit Util.Funcoes: the utility singleton. Its methods are implemented per topic in
// Util.Funcoes.<Topico>.cpp.
#include "core/util/Util.Propriedades.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace Util::Funcoes {

/// Shape of the difference list of `TFuncoes::ComparaObjetos`.
enum TModeloLista { mlLog = 0, mlTratar = 1 };

/// Property names split by kind; both absent when the object is missing or publishes nothing.
struct TPropriedades
{
    std::optional<QStringList> Simples;
    std::optional<QStringList> Classes; // object-typed: sub-objects and lists of models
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

private:
    TFuncoes() = default;
};

} // namespace Util::Funcoes
