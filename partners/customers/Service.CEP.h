#pragma once
// The postal-code web service: the address of a CEP. Its address is the setting
// TARNOVELISK_URL_CEP (by default the public BrasilAPI), the code appended to it.
#include <QString>
#include <QUrl>

#include <memory>

class TJSONConsultaCEP
{
public:
    QString Cep;
    QString Estado;
    QString Cidade;
    QString Bairro;
    QString Rua;
};

class TCEPService
{
public:
    /// The one service object, made on first use.
    static TCEPService &Get();
    explicit TCEPService(QUrl pEndereco);

    /// Raises with the service's message when the code is refused, or when the reply is not
    /// JSON; only the CEP's digits are sent.
    std::unique_ptr<TJSONConsultaCEP> RetornaCEP(const QString &pCep) const;

private:
    QUrl m_endereco;
};
