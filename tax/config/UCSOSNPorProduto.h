#pragma once
// The CSOSN a product takes per kind of operation and customer (table CSOSN_PROD).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCSOSNPorProduto
{
    Q_GADGET
    Q_PROPERTY(QString CSOSNProduto MEMBER CSOSNProduto)
    Q_PROPERTY(QString CodProduto MEMBER CodProduto)
    Q_PROPERTY(int Operacao MEMBER Operacao)
    Q_PROPERTY(int TipoPessoa MEMBER TipoPessoa)
    Q_PROPERTY(int Padrao MEMBER Padrao)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    QString CSOSNProduto;
    QString CodProduto;
    int Operacao = 0;   // 0 within the state, 1 interstate
    int TipoPessoa = 0; // 0 natural person, 1 legal person
    int Padrao = 0;     // 1: the product's default CSOSN
    QString Descricao;  // not stored: the CSOSN's description, filled by FRetornaCSOSN

    friend bool operator==(const TCSOSNPorProduto &, const TCSOSNPorProduto &) = default;
};
Q_DECLARE_METATYPE(TCSOSNPorProduto)

class TColCSOSNPorProduto : public QList<TCSOSNPorProduto>
{
};
