#pragma once
// A row of LOGSISTEMA: an operation a supervisor released, or that a routine traces, with its
// document and point-of-sale values.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TLogSistema
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString Rotina MEMBER Rotina)
    Q_PROPERTY(QString NumNf MEMBER NumNf)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(int Id_Caixa MEMBER Id_Caixa)
    Q_PROPERTY(QString CadOper MEMBER CadOper)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Data MEMBER Data)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString CodTurno MEMBER CodTurno)
    Q_PROPERTY(QString LiberadoPor MEMBER LiberadoPor)
    Q_PROPERTY(QString TipoLiberacao MEMBER TipoLiberacao)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString CodCliente MEMBER CodCliente)
    Q_PROPERTY(double ValorTotalNFCE MEMBER ValorTotalNFCE)
    Q_PROPERTY(double DescontoGlobal MEMBER DescontoGlobal)
    Q_PROPERTY(double AcrescimoGlobal MEMBER AcrescimoGlobal)
public:
    int Id = 0;
    QString CodEmpresa;
    QString Rotina;
    QString NumNf;
    QString Serie;
    int Id_Caixa = 0;
    QString CadOper;
    QString Usuario;
    QDateTime Data;
    QString Hora;
    QString CodTurno;
    QString LiberadoPor;
    QString TipoLiberacao;
    QString Descricao;
    QString Historico;
    QString CodCliente;
    double ValorTotalNFCE = 0.0;
    double DescontoGlobal = 0.0;
    double AcrescimoGlobal = 0.0;
    friend bool operator==(const TLogSistema &, const TLogSistema &) = default;
};

class TColLogSistema : public QList<TLogSistema>
{
public:
    void PAdiciona(const TLogSistema &pObjLogSistema) { append(pObjLogSistema); }
    const TLogSistema &FRetorna(qsizetype pIndex) const { return at(pIndex); }
};
