#pragma once
// The ICMS treatment of one taxation variant of a tax profile in one destination state
// (table PERFILIMPOSTO_TRIBUTACAO_UF).
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPerfilimposto_tributacao_uf
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Id_perfilimposto MEMBER Id_perfilimposto)
    Q_PROPERTY(int Id_perfilimposto_tributacao MEMBER Id_perfilimposto_tributacao)
    Q_PROPERTY(QString Uf MEMBER Uf)
    Q_PROPERTY(QString CST MEMBER CST)
    Q_PROPERTY(QString CSOSN MEMBER CSOSN)
    Q_PROPERTY(QString CFOP MEMBER CFOP)
    Q_PROPERTY(double Aliqicms MEMBER Aliqicms)
    Q_PROPERTY(double Baseicms MEMBER Baseicms)
    Q_PROPERTY(double Aliqicmsst MEMBER Aliqicmsst)
    Q_PROPERTY(double Baseicmsst MEMBER Baseicmsst)
    Q_PROPERTY(double Mvaicmsst MEMBER Mvaicmsst)
    Q_PROPERTY(double Aliqfcp MEMBER Aliqfcp)
    Q_PROPERTY(double Aliqfcpst MEMBER Aliqfcpst)
    Q_PROPERTY(int MotivoDesoneracao MEMBER MotivoDesoneracao)
public:
    int Id = 0;
    int Id_perfilimposto = 0;
    int Id_perfilimposto_tributacao = 0; // the variant
    QString Uf;
    QString CST;   // origin digit and the two-digit CST ("010")
    QString CSOSN; // origin digit and the three-digit CSOSN ("0201")
    QString CFOP;
    double Aliqicms = 0.0;
    double Baseicms = 0.0; // percentage of the ICMS base
    double Aliqicmsst = 0.0;
    double Baseicmsst = 0.0;
    double Mvaicmsst = 0.0;
    double Aliqfcp = 0.0;
    double Aliqfcpst = 0.0;
    int MotivoDesoneracao = 0; // ICMS relief reason

    friend bool operator==(const TPerfilimposto_tributacao_uf &,
                           const TPerfilimposto_tributacao_uf &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto_tributacao_uf)

class TColPerfilimposto_tributacao_uf : public QList<TPerfilimposto_tributacao_uf>
{
public:
    const TPerfilimposto_tributacao_uf &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto_tributacao_uf &pTributacaoUF) { append(pTributacaoUF); }
};
