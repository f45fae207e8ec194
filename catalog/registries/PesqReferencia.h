#pragma once
// The list " Referência ": the active products of the branch that share a typed reference, for the
// user to pick one.
#include <QDialog>
#include <QString>

#include <memory>

class QTableWidget;
class TFbConexao;
class TQueryBdeDbExpress;
class TStringGrid;

namespace PesqReferencia {
/// The user confirmed a row of the last list (false when it was left with Esc).
inline bool vReferenciaConfirmada = false;
/// The description of the product the list last put in front; readers clear it after use.
inline QString vDescricaoReferencia;
} // namespace PesqReferencia

class TFPesqReferencia : public QDialog
{
    Q_OBJECT
public:
    explicit TFPesqReferencia(TFbConexao &pConexao, QWidget *pParent = nullptr);
    ~TFPesqReferencia() override;

    QTableWidget *GridReferencia = nullptr;
    /// The cost price (true) or the average price (false) goes to the caller's grid.
    bool MVerPreco = false;

    /// More than one stock row of the branch carries the reference.
    bool FReferenciaRepetida(const QString &pCodEmpresa, const QString &pReferencia);
    /// Lists the products of the reference; when it is repeated, the user picks one (the code
    /// replaces pReferencia); otherwise the first product's code, or empty.
    void PLocalizadaRefRepetida(const QString &pCodEmpresa, QString &pReferencia);
    void PMontaQuery(const QString &pCodEmpresa, const QString &pReferencia);
    /// The code of the row confirmed; empty otherwise.
    QString RetornaProduto() const;
    /// Writes the current row into the last line of the caller's item grid.
    void PGridReferencia(TStringGrid &pGrid);

private:
    struct TLinhaReferencia
    {
        QString CodProd, Referencia, Descricao, UnidadeSaida;
        int Grade = 0;
        double PrecoCusto = 0, PrecoMedio = 0;
    };
    TFbConexao &vConexao; // not owned
    QList<TLinhaReferencia> m_linhas;
};
