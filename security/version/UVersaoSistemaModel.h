#pragma once
// One row of VERSAO_SISTEMA: which version of which module a machine reported on which day.

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TVersaoSistemaModel
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString SerieHD MEMBER SerieHD)
    Q_PROPERTY(QString Maquina MEMBER Maquina)
    Q_PROPERTY(QString Sistema MEMBER Sistema)
    Q_PROPERTY(QString Versao MEMBER Versao)
    Q_PROPERTY(QDate Data MEMBER Data)
public:
    int Id = 0; // 0: the trigger takes the next of G_VERSAO_SISTEMA_ID
    QString SerieHD;
    QString Maquina;
    QString Sistema;
    /// The version reported last, or the versions reported on the day, separated by commas.
    QString Versao;
    QDate Data;
};
Q_DECLARE_METATYPE(TVersaoSistemaModel)

class TColVersaoSistemaModel : public QList<TVersaoSistemaModel>
{
public:
    void Adiciona(const TVersaoSistemaModel &pModelo) { append(pModelo); }
    const TVersaoSistemaModel &Retorna(qsizetype pIndex) const { return at(pIndex); }
};
