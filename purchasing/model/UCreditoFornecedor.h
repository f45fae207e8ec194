#pragma once
// A credit the company holds with a supplier ("C") or a use of one ("M"), table
// CREDITO_FORNECEDOR.
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TCreditoFornecedor
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString TipoDocumento MEMBER TipoDocumento)
    Q_PROPERTY(QString Documento MEMBER Documento)
    Q_PROPERTY(QString CodFornec MEMBER CodFornec)
    Q_PROPERTY(QString TipoRegistro MEMBER TipoRegistro)
    Q_PROPERTY(QString TipoDocumentoBaixa MEMBER TipoDocumentoBaixa)
    Q_PROPERTY(QString DocumentoBaixa MEMBER DocumentoBaixa)
    Q_PROPERTY(QDateTime Data_Movimento MEMBER Data_Movimento)
    Q_PROPERTY(double Valor_Movimento MEMBER Valor_Movimento)
    Q_PROPERTY(double Valor_Aproveitado MEMBER Valor_Aproveitado)
    Q_PROPERTY(QString Historico MEMBER Historico)
    Q_PROPERTY(QString Usuario_Alteracao MEMBER Usuario_Alteracao)
    Q_PROPERTY(QString Usuario_Inclusao MEMBER Usuario_Inclusao)
    Q_PROPERTY(QDateTime Data_Hora_Inclusao MEMBER Data_Hora_Inclusao)
    Q_PROPERTY(QString Form_Origem_Registro MEMBER Form_Origem_Registro)
    Q_PROPERTY(QString CodEmpresaOrigem MEMBER CodEmpresaOrigem)
public:
    int Id = 0; ///< 0: the database gives the next number
    QString CodEmpresa;
    QString TipoDocumento;
    QString Documento;
    QString CodFornec;
    QString TipoRegistro; ///< "C" credit, "M" use of a credit
    QString TipoDocumentoBaixa;
    QString DocumentoBaixa;
    QDateTime Data_Movimento;
    double Valor_Movimento = 0.0;
    double Valor_Aproveitado = 0.0; ///< on a credit, the part already used
    QString Historico;
    QString Usuario_Alteracao;
    QString Usuario_Inclusao;
    QDateTime Data_Hora_Inclusao;
    QString Form_Origem_Registro;
    QString CodEmpresaOrigem;

    friend bool operator==(const TCreditoFornecedor &, const TCreditoFornecedor &) = default;
};
Q_DECLARE_METATYPE(TCreditoFornecedor)

class TColCreditoFornecedor : public QList<TCreditoFornecedor>
{
public:
    using QList<TCreditoFornecedor>::QList;
    void Adiciona(const TCreditoFornecedor &pCreditoFornecedor) { append(pCreditoFornecedor); }
    const TCreditoFornecedor &Retorna(qsizetype pIndex) const { return at(pIndex); }
};
