#pragma once
// What the selection of origin documents carries between the screen, the business objects and
// the DAOs that search: the filter, the documents found and their items.
#include "catalog/products/UGrade.h"
#include "catalog/products/UProdgrade.h"
#include "sales/model/UPedidoc.h"
#include "tax/engine/UImposto.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TFiltroSerieLoteDoctoOrigem
{
public:
    QString Codigo; // a serial number or batch code
};

class TColFiltroSerieLoteDoctoOrigem : public QList<TFiltroSerieLoteDoctoOrigem>
{
public:
    bool Adiciona(const TFiltroSerieLoteDoctoOrigem &pObjeto)
    {
        append(pObjeto);
        return true;
    }
    /// None for a position outside the list.
    const TFiltroSerieLoteDoctoOrigem *Retorna(qsizetype Index) const
    {
        return Index >= 0 && Index < size() ? &at(Index) : nullptr;
    }
};

class TSelecaoDoctoOrigemFiltro
{
public:
    QString CodEmpresa;
    QString CodCliente;
    QString CodFornec;
    bool ClienteFilial = false;
    int ConsultaCompraOuVenda = 0;  // 0 purchase documents, 1 sales documents
    int ConsultaPorDoctoOuItem = 0; // 0 by document, 1 by item
    QString TipoDocto;
    QString Documento;
    QString ComplDocumento;
    QString CodProd;
    QString CodGrade;
    double Quantidade = 0.0;
    QString Unidade;
    int SerieOuLote = 0; // 1 serial numbers, 2 batches
    std::shared_ptr<TColFiltroSerieLoteDoctoOrigem> ColFiltroSerieLote =
        std::make_shared<TColFiltroSerieLoteDoctoOrigem>();
    int TipoData = 0; // 0 issue date, 1 entry date
    /// No date (invalid): no period is searched.
    QDateTime DataIni;
    QDateTime DataFim;
    int Dias = 0;
    bool AtualizaEstoque = false;

    bool TemPeriodo() const { return DataIni.isValid(); }
};

enum TTipoGrade { tgGradePadrao, tgGradeComum, tgGradeEspecial, tgGradeComposta };

class TDocumentoOrigemItem
{
public:
    QString CodEmpresa;
    QString Documento;
    QString CompDocto;
    QString FornecDocto;
    int IdItem = 0;
    QString CodProd;
    QString Produto;
    QString TipoEstoque;
    double Quantidade = 0.0;
    double QtdeEntrada = 0.0;
    double PrecoUnit = 0.0;
    double Desconto = 0.0;
    double Acrescimo = 0.0;
    QString Unidade;
    QString SerieLote;
    TImposto Imposto;
    TGrade Grade;
    TTipoGrade TipoGrade = tgGradePadrao;
    TColProdgrade ColProdgrade;
};

/// Holds the items with whoever else holds them; a null entry ends the searches.
class TColDocumentoOrigemItem : public QList<std::shared_ptr<TDocumentoOrigemItem>>
{
public:
    void Adiciona(std::shared_ptr<TDocumentoOrigemItem> pDocumentoOrigemItem)
    {
        append(std::move(pDocumentoOrigemItem));
    }
    /// None for a position outside the list.
    std::shared_ptr<TDocumentoOrigemItem> Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? at(pIndex) : nullptr;
    }
    /// The items of that document (exact number), in order; empty when none.
    TColDocumentoOrigemItem RetornaItens(const QString &pDocumento) const;
    double TotalQuantidade() const;
};

enum TTipoOrigem { toNenhum, toCompra, toVenda };

class TDocumentoOrigem
{
public:
    QString Tipo;
    QString TipoDocto; // in words, as "Cupom Fiscal"
    QString Documento; // the key of its items
    QDateTime Data;
    QDateTime DataEmissao;
    QString CodCliente;
    QString NomeCliente;
    QString CodFornec;
    QString Serie;
    QString NumeroNf;
    QString NUMNF;
    QString Cupom;
    QString Pdv;
    TTipoDocumentoPedido TipoDocumentoECF = tdNenhum;
    TTipoOrigem TipoOrigem = toNenhum;
    std::shared_ptr<TColDocumentoOrigemItem> Itens = std::make_shared<TColDocumentoOrigemItem>();
};

/// Holds the documents with whoever else holds them; a null entry ends the search.
class TColDocumentoOrigem : public QList<std::shared_ptr<TDocumentoOrigem>>
{
public:
    void Adiciona(std::shared_ptr<TDocumentoOrigem> pDocumentoOrigem)
    {
        append(std::move(pDocumentoOrigem));
    }
    /// None for a position outside the list.
    std::shared_ptr<TDocumentoOrigem> Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? at(pIndex) : nullptr;
    }
    /// The items of the first document of that number (exact); none when none has it.
    std::shared_ptr<TColDocumentoOrigemItem> RetornaItens(const QString &pDocumento) const;
    double TotalQuantidade() const;
};
