#pragma once
// The financing of an invoiced sale through a finance company (table FINANCIAMENTO), keyed by
// the order.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class TFinanciamento
{
    Q_GADGET
    Q_PROPERTY(QString Codvenda MEMBER Codvenda)
    Q_PROPERTY(QString Tipovenda MEMBER Tipovenda)
    Q_PROPERTY(QString Codfinanceira MEMBER Codfinanceira)
    Q_PROPERTY(QString Descformapgto MEMBER Descformapgto)
    Q_PROPERTY(QString Codplano MEMBER Codplano)
    Q_PROPERTY(double Valorfinanciado MEMBER Valorfinanciado)
    Q_PROPERTY(double Valorentrada MEMBER Valorentrada)
    Q_PROPERTY(double Valormensalidade MEMBER Valormensalidade)
    Q_PROPERTY(QDateTime Datafinanciamento MEMBER Datafinanciamento)
    Q_PROPERTY(QDateTime Dataentrada MEMBER Dataentrada)
    Q_PROPERTY(double Segurofinanciamento MEMBER Segurofinanciamento)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Numprestacoes MEMBER Numprestacoes)
    Q_PROPERTY(double Valorretencao MEMBER Valorretencao)
    Q_PROPERTY(double Valorreceber MEMBER Valorreceber)
    Q_PROPERTY(double Tac MEMBER Tac)
    Q_PROPERTY(double Tacloja MEMBER Tacloja)
    Q_PROPERTY(QString Coeficiente MEMBER Coeficiente)
public:
    QString Codvenda;  ///< the order's code
    QString Tipovenda; ///< the order's kind
    QString Codfinanceira;
    QString Descformapgto; ///< "Carnet", "Cheque_Pre_Datado" or "Cartao"
    QString Codplano;
    double Valorfinanciado = 0.0;
    double Valorentrada = 0.0;
    double Valormensalidade = 0.0;
    QDateTime Datafinanciamento; ///< kept as a date
    QDateTime Dataentrada;       ///< kept as a date
    double Segurofinanciamento = 0.0;
    QString Codempresa;
    int Numprestacoes = 0;
    double Valorretencao = 0.0;
    double Valorreceber = 0.0; ///< to be received from the finance company
    double Tac = 0.0;          ///< credit-opening fee
    double Tacloja = 0.0;
    QString Coeficiente;

    void LimpaTudo() { *this = TFinanciamento(); }
};
Q_DECLARE_METATYPE(TFinanciamento)

class TColFinanciamento : public QList<TFinanciamento>
{
public:
    using QList<TFinanciamento>::QList;
    const TFinanciamento &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TFinanciamento &pObj) { append(pObj); }
};

/// The financing part of an open sales document (table DAVPV_FINANCIAMENTO). Several of its
/// names are the invoiced financing's under the sales document's column names, so the same
/// record is written into FINANCIAMENTO at invoicing.
class TDavpv_financiamento : public TFinanciamento
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa READ getCodEmpresa WRITE setCodEmpresa)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(double Valor READ getValor WRITE setValor)
    Q_PROPERTY(double Seguro READ getSeguro WRITE setSeguro)
    Q_PROPERTY(double Tacpromocional MEMBER Tacpromocional)
    Q_PROPERTY(QString Formapagamento READ getFormapagamento WRITE setFormapagamento)
    Q_PROPERTY(int Coeficienteselecionado MEMBER Coeficienteselecionado)
    Q_PROPERTY(double Vlrcoeficiente MEMBER Vlrcoeficiente)
    Q_PROPERTY(double Vlrretencao READ getVlrretencao WRITE setVlrretencao)
    Q_PROPERTY(int Entrada MEMBER Entrada)
    Q_PROPERTY(int Qtdparcelas READ getQtdparcelas WRITE setQtdparcelas)
    Q_PROPERTY(double Vlrmensalidade READ getVlrmensalidade WRITE setVlrmensalidade)
    Q_PROPERTY(double Vlrtotalparcelamento READ Vlrtotalparcelamento)
public:
    QString Id_davpv;
    double Tacpromocional = 0.0;
    int Coeficienteselecionado = -1; ///< position in the invoice model's coefficients; -1: none
    double Vlrcoeficiente = 0.0;
    int Entrada = 0; ///< instalments paid as down payment

    void LimpaTudo() { *this = TDavpv_financiamento(); }

    QString getCodEmpresa() const { return Codempresa; }
    void setCodEmpresa(const QString &p) { Codempresa = p; }
    double getValor() const { return Valorfinanciado; }
    void setValor(double p) { Valorfinanciado = p; }
    double getSeguro() const { return Segurofinanciamento; }
    void setSeguro(double p) { Segurofinanciamento = p; }
    QString getFormapagamento() const { return Descformapgto; }
    void setFormapagamento(const QString &p) { Descformapgto = p; }
    double getVlrretencao() const { return Valorretencao; }
    void setVlrretencao(double p) { Valorretencao = p; }
    int getQtdparcelas() const { return Numprestacoes; }
    void setQtdparcelas(int p) { Numprestacoes = p; }
    double getVlrmensalidade() const { return Valormensalidade; }
    void setVlrmensalidade(double p) { Valormensalidade = p; }

    /// (instalments + down-payment instalments) x the instalment.
    double Vlrtotalparcelamento() const { return (Numprestacoes + Entrada) * Valormensalidade; }
    /// "00" none, "01" carnet, "02" post-dated cheque, "03" card; empty for another form.
    QString CodFormaPagamento() const;
};
Q_DECLARE_METATYPE(TDavpv_financiamento)

class TColDavpv_financiamento : public QList<TDavpv_financiamento>
{
public:
    using QList<TDavpv_financiamento>::QList;
    const TDavpv_financiamento &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TDavpv_financiamento &pObj) { append(pObj); }
};
