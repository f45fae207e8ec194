#pragma once
// The lots chosen for the lot-controlled products of an imported order, as they travel to the
// invoice typing screen. Plain objects: nothing here reads the database.
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// LOTES' row model has classes of the same names; these stay apart in their unit's namespace.
namespace ClassLote {

/// One lot chosen for a product.
class TLotes
{
public:
    QString getCodLote() const { return FCodLote; }
    double getQuantidade() const { return FQuantidade; }
    QDateTime getDt_Fabricacao() const { return FDt_Fabricacao; }
    QDateTime getDt_Validade() const { return FDt_Validade; }
    QString getCodFornec() const { return FCodFornec; }
    QString getDoctoOrig() const { return FDoctoOrig; }
    void setCodLote(const QString &Value) { FCodLote = Value; }
    void setQuantidade(double Value) { FQuantidade = Value; }
    void setDt_Fabricacao(const QDateTime &Value) { FDt_Fabricacao = Value; }
    void setDt_Validade(const QDateTime &Value) { FDt_Validade = Value; }
    void setCodFornec(const QString &Value) { FCodFornec = Value; }
    void setDoctoOrig(const QString &Value) { FDoctoOrig = Value; }

private:
    QString FCodLote;
    QString FCodFornec;
    QString FDoctoOrig;
    QDateTime FDt_Fabricacao;
    QDateTime FDt_Validade;
    double FQuantidade = 0;
};

/// The lots of one product; owns them.
class TColLotes
{
public:
    void Add(std::unique_ptr<TLotes> Item) { FColLotes.push_back(std::move(Item)); }
    int Count() const { return static_cast<int>(FColLotes.size()); }
    /// None past the end of the list.
    TLotes *getLotes(int Index) const;

private:
    std::vector<std::unique_ptr<TLotes>> FColLotes;
};

/// One product with its lots; owns its list.
class TProdColLotes
{
public:
    QString CodProd;
    TColLotes *getColLotes() const { return FColLotes.get(); }
    /// Takes ownership; the list replaced goes with it.
    void setColLotes(std::unique_ptr<TColLotes> Value) { FColLotes = std::move(Value); }

private:
    std::unique_ptr<TColLotes> FColLotes;
};

/// Every product of the import; owns them.
class TColProdsLotes
{
public:
    void Add(std::unique_ptr<TProdColLotes> Item) { FColProdsLotes.push_back(std::move(Item)); }
    int Count() const { return static_cast<int>(FColProdsLotes.size()); }
    /// Throws std::out_of_range outside the list.
    TProdColLotes *getItems(int Index) const;
    /// Position of the first product of exactly that code; -1 when none.
    int IndexOf(const QString &VfCodProd) const;

private:
    std::vector<std::unique_ptr<TProdColLotes>> FColProdsLotes;
};

} // namespace ClassLote
