#pragma once
// A product, grade and lot kept at a stock location of a branch (table
// RELACAOLOCALIZACAOPRODUTO).
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TRelacaoLocalizacaoProduto
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(int Id_Localizacao MEMBER Id_Localizacao)
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString CodGrade MEMBER CodGrade)
    Q_PROPERTY(QString CodLote MEMBER CodLote)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Localizacao MEMBER Localizacao)
    Q_PROPERTY(QDateTime Dt_Relacionamento MEMBER Dt_Relacionamento)
public:
    QString Codempresa;
    int Id_Localizacao = 0;
    QString CodProd;
    QString CodGrade;
    QString CodLote;
    QString Usuario; // who made the relation
    QString Localizacao;
    QDateTime Dt_Relacionamento;

    int vStatus = 3; // 0 new, 1 marked for removal, 2 changed, 3 unchanged
    bool vGravado = false;
    QString vDescProd;
    QString vDescGrade;

    QString HashCode() const;
};
Q_DECLARE_METATYPE(TRelacaoLocalizacaoProduto)

class TColRelacaoLocalizacaoProduto : public QList<TRelacaoLocalizacaoProduto>
{
public:
    const TRelacaoLocalizacaoProduto &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TRelacaoLocalizacaoProduto &pRelacao) { append(pRelacao); }
    /// Copies the record's values into every entry with the same key.
    void Altera(const TRelacaoLocalizacaoProduto &pRelacao);
    /// The entries with the same key: marked for removal (pCancela), else the first removed.
    void Deleta(const TRelacaoLocalizacaoProduto &pRelacao, bool pCancela);
};
