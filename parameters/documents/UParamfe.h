#pragma once
// The settings of one SAT device of a branch (table PARAMFE).

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParamfe
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Numeroserie MEMBER Numeroserie)
    Q_PROPERTY(int Fabricante MEMBER Fabricante)
    Q_PROPERTY(QString Codativacao MEMBER Codativacao)
    Q_PROPERTY(QString Diretoriocfe MEMBER Diretoriocfe)
    Q_PROPERTY(QString Logomarca MEMBER Logomarca)
    Q_PROPERTY(QString Assinaturacnpjs MEMBER Assinaturacnpjs)
    Q_PROPERTY(QString Descincideicms MEMBER Descincideicms)
    Q_PROPERTY(QString Diretorioinput MEMBER Diretorioinput)
    Q_PROPERTY(QString Diretoriooutput MEMBER Diretoriooutput)
    Q_PROPERTY(QString ChaveAcessoValid MEMBER ChaveAcessoValid)
public:
    QString Codempresa;
    QString Numeroserie;
    int Fabricante = 0;
    QString Codativacao;
    QString Diretoriocfe;
    QString Logomarca;
    QString Assinaturacnpjs;
    QString Descincideicms;
    QString Diretorioinput;
    QString Diretoriooutput;
    QString ChaveAcessoValid;

    friend bool operator==(const TParamfe &, const TParamfe &) = default;
};
Q_DECLARE_METATYPE(TParamfe)

class TColParamfe : public QList<TParamfe>
{
};
