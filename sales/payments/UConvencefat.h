#pragma once
// The amounts a sales document took through agreements and card networks (table CONVENCEFAT):
// one row per agreement and member registration.
#include <QList>
#include <QMetaType>
#include <QString>

class TConvencefat
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QString Convenio MEMBER Convenio)
    Q_PROPERTY(QString Matricula MEMBER Matricula)
    Q_PROPERTY(QString Conveniado MEMBER Conveniado)
    Q_PROPERTY(double Valor MEMBER Valor)
    Q_PROPERTY(QString Codautorizacao MEMBER Codautorizacao)
    Q_PROPERTY(QString Idpagamento MEMBER Idpagamento)
    Q_PROPERTY(QString Idrespostafiscal MEMBER Idrespostafiscal)
    Q_PROPERTY(QString Chaverequisicao MEMBER Chaverequisicao)
public:
    QString Codempresa;
    QString Tipopedido;
    QString Codpedido;
    QString Convenio;   ///< agreement or card-network code
    QString Matricula;  ///< the member's registration
    QString Conveniado; ///< the member's name
    double Valor = 0.0;
    QString Codautorizacao;
    QString Idpagamento; ///< payment id of an integrated card terminal
    QString Idrespostafiscal;
    QString Chaverequisicao;
    QString DoctoAutorizacao; ///< kept in memory only
};
Q_DECLARE_METATYPE(TConvencefat)

class TColConvencefat : public QList<TConvencefat>
{
public:
    /// None for a position outside the list.
    const TConvencefat *Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void Adiciona(const TConvencefat &pConvencefat) { append(pConvencefat); }
};
