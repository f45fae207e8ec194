#pragma once
// A product linked to a tax profile (table PERFILIMPOSTO_ITENS).
#include "catalog/products/UProduto.h"
#include "tax/config/UPerfilimposto_tributacao.h"
#include "tax/config/UPerfilimposto_tributacao_uf.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TPerfilimposto_itens
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Id_perfilimposto MEMBER Id_perfilimposto)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
public:
    int Id = 0;
    int Id_perfilimposto = 0;
    QString Codprod;
    /// Loaded only when a reader is asked to.
    std::optional<TProduto> Produto;
    // What screens attach to the item; not stored.
    TPerfilimposto_tributacao PerfilImpostoTributacao;
    TPerfilimposto_tributacao_uf PerfilImpostoTributacaoUF;
};
Q_DECLARE_METATYPE(TPerfilimposto_itens)

class TColPerfilimposto_itens : public QList<TPerfilimposto_itens>
{
public:
    const TPerfilimposto_itens &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto_itens &pItem) { append(pItem); }
};
