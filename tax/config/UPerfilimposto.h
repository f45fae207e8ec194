#pragma once
// A tax profile (table PERFILIMPOSTO): how the products linked to it are taxed when one of its
// branches issues or receives an invoice under one of its operation types. The invoice-item
// lookup also fills the operation, the variant and the per-state rows that matched.
#include "tax/config/UPerfilimposto_filial.h"
#include "tax/config/UPerfilimposto_operacao.h"
#include "tax/config/UPerfilimposto_tributacao.h"
#include "tax/config/UPerfilimposto_tributacao_uf.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TPerfilimposto
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(bool Ativo MEMBER Ativo)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    int Id = 0;
    bool Ativo = false;
    QString Descricao;
    // Not columns: the parts a reader loads.
    TColPerfilimposto_filial ColFiliais;
    TColPerfilimposto_operacao ColOperacoes;
    TColPerfilimposto_tributacao ColTributacoes;
    TPerfilimposto_operacao Operacao;             // the operation the lookup matched
    TPerfilimposto_tributacao Tributacao;         // the variant the lookup matched
    TColPerfilimposto_tributacao_uf TributacaoUF; // that variant's per-state rows

    friend bool operator==(const TPerfilimposto &, const TPerfilimposto &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto)

class TColPerfilimposto : public QList<TPerfilimposto>
{
public:
    const TPerfilimposto &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto &pPerfilimposto) { append(pPerfilimposto); }
};
