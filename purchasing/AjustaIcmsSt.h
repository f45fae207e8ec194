#pragma once
// "Alteração de Valores de ICMS ST": the ST value of each product of a received invoice typed
// again until the items add up to the invoice's ST, the ST margin following each new value.
#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TFbConexao;

struct TDadosNota
{
    QString MCodEmpresa;
    QString MCodFornec;
    QString MNumeroNf;
    bool MControlaGrade = false;
};

class TDadosItens
{
public:
    QString MCodProduto;
    double MValorST = 0.0;
};

class TListaDadosItens : public QList<TDadosItens>
{
public:
    bool MAltera = true;
    void Adiciona(const TDadosItens &pItem) { append(pItem); }
    const TDadosItens &Produto(qsizetype I) const { return at(I); }
    void PodeAlterar(bool Valor) { MAltera = Valor; }
    /// Copies the value into the first entry of the product, while changes are allowed.
    void Altera(const TDadosItens &pProduto);
    double SomaST() const;
};

class TFAltVlrsIcmsST : public QDialog
{
    Q_OBJECT
public:
    /// Shows the owner's screen when it has one, else a new one for the invoice, modally.
    static void Abrir(QWidget *AOwner, TFbConexao &Conexao, const QString &VpCodEmpresa,
                      const QString &VpCodFornec, const QString &VpNumeroNF,
                      bool VpControlaGrade);

    TFAltVlrsIcmsST(QWidget *AOwner, TFbConexao &Conexao, const TDadosNota &VpDadosNf);

    /// Columns: Código, Descrição (hidden), Base de cálculo, Lucro atual, Icms St, Novo valor
    /// St (the editable one), Novo lucro.
    QTableWidget *grdItens;
    QLineEdit *edtIcmsStNota1;
    QLineEdit *edtIcmsStCalculado;
    QLineEdit *edtDiferenca1;
    QLineEdit *edtIcmsStNota2;
    QLineEdit *edtIcmsStAjustado;
    QLineEdit *edtDiferenca2;
    QPushButton *btnConfirmar;
    QPushButton *btnSair;

    enum TColuna { colCodigo, colDescricao, colBase, colLucro, colIcmsSt, colNovoVlrSt, colNovoLucro };

    /// The margin that keeps the product's price with the new ST value; 0 when it cannot be
    /// computed.
    static double FCalculaNovoLucro(double pBaseCalculo, double pLucroSt, double pIcms,
                                    double pIcmsSt, double pNovoVlrSt);

protected:
    void showEvent(QShowEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    struct TLinha
    {
        QString Codigo, Descricao;
        double BaseCalculo = 0, LucroSt = 0, IcmsSt = 0, NovoVlrSt = 0, Icms = 0, AliqIcmsSt = 0;
        double NovoLucro() const;
    };
    void PCarregaDados();
    void mostraLinha(int pLinha);
    void atualizaTotais();
    void aoEditar(int pLinha, int pColuna);
    /// Enter in the grid: the next row, and from the last one the confirmation.
    void proximaLinha();
    bool FValidaAjustes();
    bool PGravaAjustes();
    void btnConfirmarClick();

    TFbConexao &vConexao;
    TDadosNota vDadosNf;
    QList<TLinha> vLinhas;
    TListaDadosItens vLista;
    double vIcmsStNota = 0.0;
    bool vPreenchendo = false;
};
