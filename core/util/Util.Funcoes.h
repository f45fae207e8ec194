#pragma once
// The utility class of unit Util.Funcoes, reached through its singleton.
#include "core/util/UClassFuncoes.Validacao.h"

#include <QString>

#include <initializer_list>

class QChar;

namespace Util::Funcoes {

// Validation, accents and value in words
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
    static TFuncoes &get();

    TFuncoes(const TFuncoes &) = delete;
    TFuncoes &operator=(const TFuncoes &) = delete;

    // Validation, accents and value in words
    bool ValidaCNPJCPF(const QString &pCNPJCPF, TTipoPessoa pTipoPessoa) const;
    /// Raises the conversion error for a character that is not a digit.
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

private:
    TFuncoes() = default;
};

} // namespace Util::Funcoes
