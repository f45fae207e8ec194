#pragma once
// A stock location of a branch (table LOCALIZACAOESTOQUEFILIAL): a node of the tree of areas,
// aisles, shelves and bins; products are related to the last-level ones.
#include "catalog/products/URelacaoLocalizacaoProduto.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TLocalizacaoestoquefilial
{
    Q_GADGET
    Q_PROPERTY(int Id_Localizacao MEMBER Id_Localizacao)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString CodLocalizacao MEMBER CodLocalizacao)
    Q_PROPERTY(int Localizacaopadrao MEMBER Localizacaopadrao)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString DescricaoEndereco MEMBER DescricaoEndereco)
    Q_PROPERTY(int Id_Localizacao_pai MEMBER Id_Localizacao_pai)
    Q_PROPERTY(int Ativo MEMBER Ativo)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(int OrdemTreeView MEMBER OrdemTreeView)
    Q_PROPERTY(int UltimoNivel MEMBER UltimoNivel)
public:
    int Id_Localizacao = 0; // within its branch
    QString Codempresa;
    QString CodLocalizacao; // the LOCPROD entry it shows
    int Localizacaopadrao = 0;
    QString Endereco;
    QString DescricaoEndereco; // this node's part of the address
    int Id_Localizacao_pai = 0;
    int Ativo = 0;
    QString Observacao;
    int OrdemTreeView = 0; // among its siblings, from 1
    int UltimoNivel = 0;   // non-zero: products may be related to it

    QString vApelidoLocalizacao;
    TColRelacaoLocalizacaoProduto vRelacaoDeProdutos;
    int vStatus = 3; // 0 new, 1 marked for removal, 2 changed, 3 unchanged
    bool vGravado = false;

    QString HashCode() const;
};
Q_DECLARE_METATYPE(TLocalizacaoestoquefilial)

class TColLocalizacaoestoquefilial : public QList<TLocalizacaoestoquefilial>
{
public:
    const TLocalizacaoestoquefilial &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TLocalizacaoestoquefilial &pLocalizacao) { append(pLocalizacao); }
    /// Copies the record's values into every entry with the same key; nothing without one.
    void Altera(const TLocalizacaoestoquefilial *pLocalizacao);
    /// The entries with the same key: marked for removal (pCancela), else the first removed;
    /// nothing without a record.
    void Deleta(const TLocalizacaoestoquefilial *pLocalizacao, bool pCancela);
};
