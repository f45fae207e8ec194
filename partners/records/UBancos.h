#pragma once
// The banks of table BANCOS and their agencies (table AGENCIA).
#include "partners/records/ColecaoParceiro.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

/// How the bank's slips are exchanged, stored as its position.
enum class TIntegracaoBoleto {
    tibArquivo, ///< remittance and return files
    tibHibrido, ///< hybrid slips carrying a PIX charge
    tibAPI,     ///< the bank's web API
};

class TBancos
{
    Q_GADGET
    Q_PROPERTY(QString Codbanco MEMBER Codbanco)
    Q_PROPERTY(QString Nomebanco MEMBER Nomebanco)
    Q_PROPERTY(QString CNPJ MEMBER CNPJ)
    Q_PROPERTY(QString CEP MEMBER CEP)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(QString Complemento MEMBER Complemento)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString CodCidade MEMBER CodCidade)
    Q_PROPERTY(int Integracao_Boleto READ integracao WRITE setIntegracao)
public:
    TBancos() = default;
    TBancos(const QString &pCodigo, const QString &pNome)
        : Codbanco(pCodigo)
        , Nomebanco(pNome)
    {}

    QString Codbanco;
    QString Nomebanco;
    QString CNPJ;
    QString CEP;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Estado;
    QString CodCidade;
    TIntegracaoBoleto Integracao_Boleto = TIntegracaoBoleto::tibArquivo;

    int integracao() const { return static_cast<int>(Integracao_Boleto); }
    void setIntegracao(int pValor) { Integracao_Boleto = static_cast<TIntegracaoBoleto>(pValor); }

    friend bool operator==(const TBancos &, const TBancos &) = default;
};
Q_DECLARE_METATYPE(TBancos)

class TColBancos : public TColecaoParceiro<TBancos>
{
};

class TAgencia
{
    Q_GADGET
    Q_PROPERTY(QString Codagen MEMBER Codagen)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Nomeagen MEMBER Nomeagen)
public:
    TAgencia() = default;
    TAgencia(std::optional<TBancos> pBanco, const QString &pCodAgencia, const QString &pCodCidade,
             const QString &pNomeAgencia)
        : Banco(std::move(pBanco))
        , Codagen(pCodAgencia)
        , Codcidade(pCodCidade)
        , Nomeagen(pNomeAgencia)
    {}

    /// The bank the agency belongs to; column CODBANCO is its code. None when not known.
    std::optional<TBancos> Banco;
    QString Codagen;
    QString Codcidade;
    QString Nomeagen;

    friend bool operator==(const TAgencia &, const TAgencia &) = default;
};
Q_DECLARE_METATYPE(TAgencia)

class TColAgencia : public TColecaoParceiro<TAgencia>
{
};
