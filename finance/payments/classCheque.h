#pragma once
// A cheque as entered among the payments of a sale, and the list of them.
#include <QList>
#include <QString>
#include <QStringList>

class TCheque
{
public:
    QString Sacado; ///< the customer's code
    QString NomeSacado;
    QString PessoaFJ;
    QString Telefone;
    QString CodBanco;
    QString NomeBanco;
    QString Agencia;
    QString DigAgen;
    QString Conta;
    QString DigConta;
    QString NumeroCheque;
    QString DigCheque;
    QString TipoServicoCDL;
    QString ProtocoloCDL;
    QString NumAutorizacao;
    QString CMC7;
    QString DtConta;
    QString PracaCompensacao;
    QString Lancado;
    QString NumDocOrig;
    QString Historico;
    QString CodigoAdmCartao;
    double Valor = 0.0;
    double VlrTroco = 0.0;
    QStringList LinhasASeremImpressas;

    /// Dates as "dd/mm/yyyy" texts; setting one sets TipoCheque.
    const QString &DtEmissao() const { return m_dtEmissao; }
    void setDtEmissao(const QString &pData);
    const QString &DtEntrada() const { return m_dtEntrada; }
    void setDtEntrada(const QString &pData);
    /// "PREDATADO" when entered after its issue, "A VISTA" otherwise, "XX" while either date is
    /// not a date.
    const QString &TipoCheque() const { return m_tipoCheque; }
    void setTipoCheque(const QString &pTipo) { m_tipoCheque = pTipo; }
    /// The first 14 characters of what was stored.
    QString CNPJCPF() const { return m_cnpjCpf.left(14); }
    void setCNPJCPF(const QString &pCnpjCpf) { m_cnpjCpf = pCnpjCpf; }
    /// Bank, agency, account and number, trimmed, without separators.
    QString HashCode() const;

private:
    void defineTipo();

    QString m_dtEmissao;
    QString m_dtEntrada;
    QString m_tipoCheque;
    QString m_cnpjCpf;
};

class TColCheques
{
public:
    /// Appends the cheque unless the list holds one of the same bank, agency, account and number:
    /// then says "Cheque já Informado!" and answers false.
    bool Adiciona(const TCheque &Item);
    void Deleta(qsizetype Index) { m_cheques.removeAt(Index); }
    const TCheque &FCheque(qsizetype VfItem) const { return m_cheques.at(VfItem); }
    /// Puts the cheque in the place of the one at the index, with no check for a repeated one.
    void Substitui(qsizetype VfItem, const TCheque &Item) { m_cheques.replace(VfItem, Item); }
    qsizetype Count() const { return m_cheques.size(); }
    void PLimparPropriedades() { m_cheques.clear(); }
    double TotalChequeGeral() const;
    /// The cheques of type "A VISTA".
    double TotalCheque() const;
    /// The cheques of type "PREDATADO".
    double TotalPreDatado() const;
    /// The cheques entered on their issue date; raises for a date that is not one.
    double TotalAvista() const;
    int LinhasASeremImpressas() const;

private:
    QList<TCheque> m_cheques;
};
