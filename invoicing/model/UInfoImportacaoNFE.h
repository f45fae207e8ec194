#pragma once
// The import data of an NF-e (the import declaration and, per product, its addition) and its
// export data (place of shipment and, per product, drawback and export registration), carried
// while a sale or an invoice is prepared, printed, written and turned into XML.
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TFbConexao;

/// The addition data of one product.
class TProdutoAdicao
{
public:
    int NumAdicao() const { return 1; }
    int NumSequencialItem() const { return 1; }

    QString CodProd;
    QString DescricaoProd;
    QString CodFabricante;
    QString DescricaoFabricante;
    double VlrBaseImposto = 0.0;         ///< base of the import tax (II)
    double VlrDespesas = 0.0;            ///< customs expenses
    double VlrImposto = 0.0;             ///< import tax (II)
    double VlrImpostoOpFinanceira = 0.0; ///< IOF
    double VlrBasePisCoFins = 0.0;
    double AFRMMItem = 0.0;
    double SISCOMEXItem = 0.0;
    double TotalItem = 0.0;
};

/// The import data of a document; it shares its additions with whoever took them out.
class TInfoImportacaoNFE
{
public:
    TInfoImportacaoNFE() = default;
    explicit TInfoImportacaoNFE(const QString &vfCodExportador);
    TInfoImportacaoNFE(const QString &vfCodExportador, const QString &vfCodEmpresa,
                       const QString &vfTipoPedido, const QString &vfCodPedido);
    /// The import data of a stored outgoing invoice of an own-issue operation whose CFOP is one
    /// of operations with other countries; empty otherwise.
    TInfoImportacaoNFE(TFbConexao &VfSqlCon, const QString &vfCodEmpresa, const QString &vfNumNF,
                       const QString &vfSerie);
    /// The additions of a sales document (the header stays empty).
    TInfoImportacaoNFE(TFbConexao &VfSqlCon, const QString &vfCodEmpresa,
                       const QString &fCodCliente, const QString &vfTipoPedido,
                       const QString &VfCodPedido);

    const QString &CodEmpresa() const { return m_codEmpresa; }
    const QString &TipoPedido() const { return m_tipoPedido; }
    const QString &CodPedido() const { return m_codPedido; }
    const QString &CodExportador() const { return m_codExportador; }

    void Add(std::shared_ptr<TProdutoAdicao> vfProdutoAdicao);
    std::shared_ptr<TProdutoAdicao> ProdutoAdicao(int vfIndice) const;
    /// The first addition of that code (exact, case-sensitive); none when absent.
    std::shared_ptr<TProdutoAdicao> ProdutoAdicao(const QString &vfCodProd) const;
    int IndexOf(const QString &vfCodProd) const;
    void Delete(int vfIndice);
    void Delete(const QString &vfCodProd);
    void Clear() { m_adicoes.clear(); }
    int Count() const { return int(m_adicoes.size()); }
    double TotalImposto() const;
    double TotalBasePisCofins() const;

    QString NumDocumentoImportacao;
    QDateTime DataRegistroDI;
    QString LocalDesembaraco;
    QString UFDesembaraco;
    QDateTime DataDesembaraco;
    int TipoViaTransp = 0; ///< 1: maritime, which carries the AFRMM
    double ValorAFRMM = 0.0;
    double ValorSISCOMEX = 0.0;
    int TipoIntermedio = 0; ///< own account or through an intermediary, as the NF-e codes it

private:
    QString m_codEmpresa;
    QString m_tipoPedido;
    QString m_codPedido;
    QString m_codExportador;
    QList<std::shared_ptr<TProdutoAdicao>> m_adicoes;
};

/// The export data of one product.
class TProdutoExporta
{
public:
    /// Empties all but the grade.
    void Clear();

    QString CodProd;
    QString DescProd;
    QString CodGrade;
    QString CFOP;
    QString NrDrawback;
    QString NrRegExport;
    double QuantNota = 0.0;
    double QuantExport = 0.0;
    QString ChaveNfeOrigem; ///< access key of the NF-e the goods came in with
};

/// The export data of a document.
class TInfoExportacaoNFE
{
public:
    std::shared_ptr<TProdutoExporta> RetornaProdutoExporta(int pIndice) const
    {
        return ListaItens.at(pIndice);
    }

    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodCliente;
    QString UfLocEmbarque;
    QString NomeLocEmbarque;
    QString NomeLocDespacho;
    QList<std::shared_ptr<TProdutoExporta>> ListaItens;
};
