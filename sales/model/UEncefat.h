#pragma once
// The closing record of a settled sales document (table ENCEFAT): what was taken in each way of
// payment, the change, the card, agreement and financing data, and who closed it.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TEncefat
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QDateTime Dt_movimento MEMBER Dt_movimento)
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(double Vlrdesconto MEMBER Vlrdesconto)
    Q_PROPERTY(double Vlracrescimo MEMBER Vlracrescimo)
    Q_PROPERTY(double Vlrcheque MEMBER Vlrcheque)
    Q_PROPERTY(double Vlrchpredatado MEMBER Vlrchpredatado)
    Q_PROPERTY(double Vlrconvenio MEMBER Vlrconvenio)
    Q_PROPERTY(double Vlrdinheiro MEMBER Vlrdinheiro)
    Q_PROPERTY(double Vlrtroco MEMBER Vlrtroco)
    Q_PROPERTY(double Vlrreceber MEMBER Vlrreceber)
    Q_PROPERTY(double Vlrcartao MEMBER Vlrcartao)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Convenio MEMBER Convenio)
    Q_PROPERTY(QString Numcartao MEMBER Numcartao)
    Q_PROPERTY(QString Cardadmin MEMBER Cardadmin)
    Q_PROPERTY(QString Numtranstef MEMBER Numtranstef)
    Q_PROPERTY(QString Horatranstef MEMBER Horatranstef)
    Q_PROPERTY(QDateTime Datatranstef MEMBER Datatranstef)
    Q_PROPERTY(QString Finalizacao MEMBER Finalizacao)
    Q_PROPERTY(QString Matricula MEMBER Matricula)
    Q_PROPERTY(QString Conveniado MEMBER Conveniado)
    Q_PROPERTY(double Vlrfinanc MEMBER Vlrfinanc)
    Q_PROPERTY(double Vlrfinliq MEMBER Vlrfinliq)
    Q_PROPERTY(QString Controle MEMBER Controle)
    Q_PROPERTY(QString Turno MEMBER Turno)
    Q_PROPERTY(double Vlrchtroco MEMBER Vlrchtroco)
    Q_PROPERTY(double Vlrctf MEMBER Vlrctf)
    Q_PROPERTY(double Vlrbanco MEMBER Vlrbanco)
    Q_PROPERTY(QString Contacx MEMBER Contacx)
    Q_PROPERTY(double Vlrticket MEMBER Vlrticket)
    Q_PROPERTY(QString CodigoOperador MEMBER CodigoOperador)
    Q_PROPERTY(int Troca MEMBER Troca)
    Q_PROPERTY(QString Versao MEMBER Versao)
    Q_PROPERTY(double VlrCartaFrete MEMBER VlrCartaFrete)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QDateTime Dt_movimento;
    QString Codvendedor;
    double Vlrdesconto = 0.0;
    double Vlracrescimo = 0.0;
    double Vlrcheque = 0.0;
    double Vlrchpredatado = 0.0;
    double Vlrconvenio = 0.0;
    double Vlrdinheiro = 0.0;
    double Vlrtroco = 0.0;
    double Vlrreceber = 0.0;
    double Vlrcartao = 0.0;
    QString Observacao;
    QString Codcliente;
    QString Codprazo;
    QString Convenio;
    QString Numcartao;
    QString Cardadmin;
    QString Numtranstef;
    QString Horatranstef;
    QDateTime Datatranstef;
    QString Finalizacao;
    QString Matricula;
    QString Conveniado;
    double Vlrfinanc = 0.0;
    double Vlrfinliq = 0.0;
    QString Controle;
    QString Turno;
    double Vlrchtroco = 0.0;
    double Vlrctf = 0.0;
    double Vlrbanco = 0.0;
    QString Contacx;
    double Vlrticket = 0.0;
    QString CodigoOperador;
    int Troca = 0;
    QString Versao;
    double VlrCartaFrete = 0.0;
};
Q_DECLARE_METATYPE(TEncefat)

class TColEncefat : public QList<TEncefat>
{
public:
    /// None for a position outside the list.
    const TEncefat *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TEncefat &pObjEncefat) { append(pObjEncefat); }
};
