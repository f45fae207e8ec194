#pragma once
// A receivable document (table DOCUREC) with the record of the columns changed since it was read,
// which drives the partial update, and its list.
#include "catalog/products/UBandeiracartao.h"
#include "catalog/products/UProdutobandeiracartao.h"
#include "partners/records/ColecaoParceiro.h"
#include "partners/records/UCartcon.h"
#include "partners/records/UCliente.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

/// One entry of the change record: the column and the property path its value comes from.
struct TCampoAlterado
{
    QString Coluna;
    QString Caminho;
    friend bool operator==(const TCampoAlterado &, const TCampoAlterado &) = default;
};

/// The key of a receivable as it stands in the table.
struct TChaveDocurec
{
    QString Codempresa;
    QString Codcliente;
    QString Tipodocto;
    QString Coddocto;
};

// A tracked property: a getter, and a setter that records the column when the value changes.
#define TK_DOCUREC_CAMPO(Tipo, Nome)                                                               \
public:                                                                                            \
    const Tipo &Nome() const                                                                       \
    {                                                                                              \
        return m_##Nome;                                                                           \
    }                                                                                              \
    void set##Nome(const Tipo &pValor)                                                             \
    {                                                                                              \
        altera(m_##Nome, pValor, QStringLiteral(#Nome));                                           \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    Tipo m_##Nome{};

class TDocurec
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa READ Codempresa WRITE setCodempresa)
    Q_PROPERTY(QString CodCliente READ CodCliente WRITE setCodCliente)
    Q_PROPERTY(QString Tipodocto READ Tipodocto WRITE setTipodocto)
    Q_PROPERTY(QString Coddocto READ Coddocto WRITE setCoddocto)
    Q_PROPERTY(QDateTime Dt_venda READ Dt_venda WRITE setDt_venda)
    Q_PROPERTY(QDateTime Dt_emissao READ Dt_emissao WRITE setDt_emissao)
    Q_PROPERTY(QDateTime Dt_vencimento READ Dt_vencimento WRITE setDt_vencimento)
    Q_PROPERTY(QString Codmoeda READ Codmoeda WRITE setCodmoeda)
    Q_PROPERTY(double Valorvenda READ Valorvenda WRITE setValorvenda)
    Q_PROPERTY(double Valordocto READ Valordocto WRITE setValordocto)
    Q_PROPERTY(double Valordesc READ Valordesc WRITE setValordesc)
    Q_PROPERTY(double Valorpago READ Valorpago WRITE setValorpago)
    Q_PROPERTY(double Valordevol READ Valordevol WRITE setValordevol)
    Q_PROPERTY(QString Nossonumero READ Nossonumero WRITE setNossonumero)
    Q_PROPERTY(QString Numord READ Numord WRITE setNumord)
    Q_PROPERTY(QString Numdocorig READ Numdocorig WRITE setNumdocorig)
    Q_PROPERTY(QString Codbanco READ Codbanco WRITE setCodbanco)
    Q_PROPERTY(QString Agencia READ Agencia WRITE setAgencia)
    Q_PROPERTY(QString Conta READ Conta WRITE setConta)
    Q_PROPERTY(QString Codvendedor READ Codvendedor WRITE setCodvendedor)
    Q_PROPERTY(QString Codcart READ Codcart WRITE setCodcart)
    Q_PROPERTY(double Comissao READ Comissao WRITE setComissao)
    Q_PROPERTY(QString Contacxa READ Contacxa WRITE setContacxa)
    Q_PROPERTY(QString Emitiuboleta READ Emitiuboleta WRITE setEmitiuboleta)
    Q_PROPERTY(QString Sist_manu READ Sist_manu WRITE setSist_manu)
    Q_PROPERTY(QString Situacao READ Situacao WRITE setSituacao)
    Q_PROPERTY(QString Observacao READ Observacao WRITE setObservacao)
    Q_PROPERTY(QString Codoper READ Codoper WRITE setCodoper)
    Q_PROPERTY(QString Ordem READ Ordem WRITE setOrdem)
    Q_PROPERTY(double Quantitens READ Quantitens WRITE setQuantitens)
    Q_PROPERTY(double Txantecip READ Txantecip WRITE setTxantecip)
    Q_PROPERTY(double Despadic READ Despadic WRITE setDespadic)
    Q_PROPERTY(QString Anotacoes READ Anotacoes WRITE setAnotacoes)
    Q_PROPERTY(QString Numdocbco READ Numdocbco WRITE setNumdocbco)
    Q_PROPERTY(QString Tipovinculo READ Tipovinculo WRITE setTipovinculo)
    Q_PROPERTY(QString CodVinculo READ CodVinculo WRITE setCodVinculo)
    Q_PROPERTY(QString Codplanovinculo READ Codplanovinculo WRITE setCodplanovinculo)
    Q_PROPERTY(QString Codformavinculo READ Codformavinculo WRITE setCodformavinculo)
    Q_PROPERTY(double Taxaretencao READ Taxaretencao WRITE setTaxaretencao)
    Q_PROPERTY(int Codproj READ Codproj WRITE setCodproj)
    Q_PROPERTY(double Descfinanc READ Descfinanc WRITE setDescfinanc)
    Q_PROPERTY(QString Codcobrador READ Codcobrador WRITE setCodcobrador)
    Q_PROPERTY(double Txmanutencao READ Txmanutencao WRITE setTxmanutencao)
    Q_PROPERTY(QString Gerouremessa READ Gerouremessa WRITE setGerouremessa)
    Q_PROPERTY(QString Codautorizacao READ Codautorizacao WRITE setCodautorizacao)
    Q_PROPERTY(QString Doctoautorizacao READ Doctoautorizacao WRITE setDoctoautorizacao)
    Q_PROPERTY(double AcrescimoBoleto READ AcrescimoBoleto WRITE setAcrescimoBoleto)
    Q_PROPERTY(int IncluiDoctoSpedF500 READ IncluiDoctoSpedF500 WRITE setIncluiDoctoSpedF500)
    Q_PROPERTY(int Status_Boleto READ Status_Boleto WRITE setStatus_Boleto)
    Q_PROPERTY(QString QrCode_Boleto READ QrCode_Boleto WRITE setQrCode_Boleto)

    TK_DOCUREC_CAMPO(QString, Codempresa)
    TK_DOCUREC_CAMPO(QString, Tipodocto)
    TK_DOCUREC_CAMPO(QString, Coddocto)
    TK_DOCUREC_CAMPO(QDateTime, Dt_venda)
    TK_DOCUREC_CAMPO(QDateTime, Dt_emissao)
    TK_DOCUREC_CAMPO(QDateTime, Dt_vencimento)
    TK_DOCUREC_CAMPO(QString, Codmoeda)
    TK_DOCUREC_CAMPO(double, Valorvenda)
    TK_DOCUREC_CAMPO(double, Valordocto)
    TK_DOCUREC_CAMPO(double, Valordesc)
    TK_DOCUREC_CAMPO(double, Valorpago)
    TK_DOCUREC_CAMPO(double, Valordevol)
    TK_DOCUREC_CAMPO(QString, Nossonumero)
    TK_DOCUREC_CAMPO(QString, Numord)
    TK_DOCUREC_CAMPO(QString, Numdocorig)
    TK_DOCUREC_CAMPO(QString, Codbanco)
    TK_DOCUREC_CAMPO(QString, Agencia)
    TK_DOCUREC_CAMPO(QString, Conta)
    TK_DOCUREC_CAMPO(QString, Codvendedor)
    TK_DOCUREC_CAMPO(QString, Codcart)
    TK_DOCUREC_CAMPO(double, Comissao)
    TK_DOCUREC_CAMPO(QString, Contacxa)
    TK_DOCUREC_CAMPO(QString, Emitiuboleta)
    TK_DOCUREC_CAMPO(QString, Sist_manu)
    TK_DOCUREC_CAMPO(QString, Situacao)
    TK_DOCUREC_CAMPO(QString, Observacao)
    TK_DOCUREC_CAMPO(QString, Codoper)
    TK_DOCUREC_CAMPO(QString, Ordem)
    TK_DOCUREC_CAMPO(double, Quantitens)
    TK_DOCUREC_CAMPO(double, Txantecip)
    TK_DOCUREC_CAMPO(double, Despadic)
    TK_DOCUREC_CAMPO(QString, Anotacoes)
    TK_DOCUREC_CAMPO(QString, Numdocbco)
    TK_DOCUREC_CAMPO(QString, Tipovinculo)
    TK_DOCUREC_CAMPO(QString, Codplanovinculo)
    TK_DOCUREC_CAMPO(QString, Codformavinculo)
    TK_DOCUREC_CAMPO(double, Taxaretencao)
    TK_DOCUREC_CAMPO(int, Codproj)
    TK_DOCUREC_CAMPO(double, Descfinanc)
    TK_DOCUREC_CAMPO(QString, Codcobrador)
    TK_DOCUREC_CAMPO(double, Txmanutencao)
    TK_DOCUREC_CAMPO(QString, Gerouremessa)
    TK_DOCUREC_CAMPO(QString, Codautorizacao)
    TK_DOCUREC_CAMPO(QString, Doctoautorizacao)
    TK_DOCUREC_CAMPO(double, AcrescimoBoleto)
    TK_DOCUREC_CAMPO(int, Status_Boleto)
    TK_DOCUREC_CAMPO(QString, QrCode_Boleto)

public:
    TDocurec() = default;

    // Untracked: the insert's customer code when no customer object is set, the link code, the
    // tax-file mark and the two hashes.
    const QString &CodCliente() const { return m_CodCliente; }
    void setCodCliente(const QString &pValor) { m_CodCliente = pValor; }
    const QString &CodVinculo() const { return m_CodVinculo; }
    void setCodVinculo(const QString &pValor) { m_CodVinculo = pValor; }
    int IncluiDoctoSpedF500() const { return m_IncluiDoctoSpedF500; }
    void setIncluiDoctoSpedF500(int pValor) { m_IncluiDoctoSpedF500 = pValor; }
    QString HashCodeFilho;
    QString HashCodePai;
    /// Scratch values for callers; nothing here reads or writes them.
    double ValordoctoaPagar = 0.0;
    double TotalPago = 0.0;

    /// The customer; reading it when none is set makes an empty one that the document keeps.
    TCliente &Cliente();
    const TCliente &Cliente() const;
    bool TemCliente() const { return m_Cliente.has_value(); }
    void setCliente(const std::optional<TCliente> &pCliente);
    const std::optional<TCartcon> &Convenio() const { return m_Convenio; }
    void setConvenio(const std::optional<TCartcon> &pConvenio);
    const std::optional<TBandeiracartao> &Bandeira() const { return m_Bandeira; }
    void setBandeira(const std::optional<TBandeiracartao> &pBandeira);
    const std::optional<TProdutobandeiracartao> &ProdutoBandeira() const
    {
        return m_ProdutoBandeira;
    }
    void setProdutoBandeira(const std::optional<TProdutobandeiracartao> &pProduto);

    /// Valordocto - Valordesc - Valorpago.
    double ValorLiquido() const { return m_Valordocto - m_Valordesc - m_Valorpago; }

    /// The changed columns in the order they were first changed, each once.
    const QList<TCampoAlterado> &UpdatedFields() const { return m_alterados; }
    void LimpaAlteracoes() { m_alterados.clear(); }
    /// The partial UPDATE of the changed columns; empty when nothing changed.
    QString RetornaSqlUpdate() const;
    /// The value of a property path ("VALORDOCTO", "CLIENTE.CODCLIENTE"), names in any case; an
    /// object that is not set gives a null value. A path through a plain property raises
    /// "Propriedade X não é um objeto".
    QVariant GetValue(const QString &propName) const;

    /// The key the row had when it was read (none for a document made by the caller): the update
    /// finds the row by it, so that a change of customer or code reaches the stored row.
    const std::optional<TChaveDocurec> &ChaveLida() const { return m_chaveLida; }
    void DefineChaveLida(const TChaveDocurec &pChave) { m_chaveLida = pChave; }

private:
    template <class T> void altera(T &pCampo, const T &pValor, const QString &pNome)
    {
        if (!(pCampo == pValor))
            registra(pNome.toUpper(), pNome.toUpper());
        pCampo = pValor;
    }
    void registra(const QString &pColuna, const QString &pCaminho);

    QString m_CodCliente;
    QString m_CodVinculo;
    int m_IncluiDoctoSpedF500 = 0;
    mutable std::optional<TCliente> m_Cliente;
    std::optional<TCartcon> m_Convenio;
    std::optional<TBandeiracartao> m_Bandeira;
    std::optional<TProdutobandeiracartao> m_ProdutoBandeira;
    QList<TCampoAlterado> m_alterados;
    std::optional<TChaveDocurec> m_chaveLida;
};

#undef TK_DOCUREC_CAMPO

/// The receivables of a query or of a caller; values, so nothing is freed by hand.
class TColDocurec : public TColecaoParceiro<TDocurec>
{
public:
    /// Appends the document, unless it was read from the table and the list already holds the
    /// same receivable (same HashCodeFilho): a join that repeats rows lists each once.
    void PAdiciona(const TDocurec &pObjDocurec);
    /// Whether the list holds a document with the same CODDOCTO, TIPODOCTO, customer and branch.
    bool pertence(const TDocurec &pDocurec) const;
    /// The sum of Valorpago.
    double TotalReceber() const;
};
