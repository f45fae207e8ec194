#pragma once
// One row of the fiscal-printer DAV registers: D2 (the DAV), D3 (one of its items) or D4 (one
// change of an item). The setters trim and normalise the codes as the registers store them.
#include <QDateTime>
#include <QList>
#include <QString>

enum TTipoRegistro { D2, D3, D4 };

class TGravaLog
{
public:
    const QString &CodEmpresa() const { return m_codEmpresa; }
    void CodEmpresa(const QString &p) { m_codEmpresa = p.trimmed(); }
    /// Zero-filled to at least 13 digits; a non-numeric text raises EConvertError.
    const QString &NumDAV() const { return m_numDAV; }
    void NumDAV(const QString &p);
    const QString &HoraMov() const { return m_horaMov; }
    void HoraMov(const QString &p) { m_horaMov = p.trimmed(); }
    const QString &CNPJEmitente() const { return m_cnpjEmitente; }
    void CNPJEmitente(const QString &p) { m_cnpjEmitente = p.trimmed(); }
    const QString &NroFabricacaoECF() const { return m_nroFabricacaoECF; }
    void NroFabricacaoECF(const QString &p) { m_nroFabricacaoECF = p.trimmed(); }
    const QString &MFAdicional() const { return m_mfAdicional; }
    void MFAdicional(const QString &p) { m_mfAdicional = p.trimmed(); }
    const QString &TipoECF() const { return m_tipoECF; }
    void TipoECF(const QString &p) { m_tipoECF = p.trimmed(); }
    const QString &MarcaECF() const { return m_marcaECF; }
    void MarcaECF(const QString &p) { m_marcaECF = p.trimmed(); }
    const QString &ModeloECF() const { return m_modeloECF; }
    void ModeloECF(const QString &p) { m_modeloECF = p.trimmed(); }
    /// Zero-filled to at least 9 digits.
    const QString &COOImpressao() const { return m_cooImpressao; }
    void COOImpressao(const QString &p);
    const QString &TituloDAV() const { return m_tituloDAV; }
    void TituloDAV(const QString &p) { m_tituloDAV = p.trimmed(); }
    const QString &COOECFFiscal() const { return m_cooECFFiscal; }
    void COOECFFiscal(const QString &p);
    const QString &NomeCliente() const { return m_nomeCliente; }
    void NomeCliente(const QString &p) { m_nomeCliente = p.trimmed(); }
    const QString &CNPJCliente() const { return m_cnpjCliente; }
    void CNPJCliente(const QString &p) { m_cnpjCliente = p.trimmed(); }
    /// Codes beginning with "S" or "P" (loose products and services) as typed, trimmed; any other
    /// zero-filled to at least 6 digits.
    const QString &CodProd() const { return m_codProd; }
    void CodProd(const QString &p);
    const QString &Referencia() const { return m_referencia; }
    void Referencia(const QString &p) { m_referencia = p; }
    const QString &Descricao() const { return m_descricao; }
    void Descricao(const QString &p) { m_descricao = p.trimmed(); }
    const QString &Unidade() const { return m_unidade; }
    void Unidade(const QString &p) { m_unidade = p.trimmed(); }
    const QString &SitTribut() const { return m_sitTribut; }
    void SitTribut(const QString &p) { m_sitTribut = p.trimmed(); }
    const QString &Cancelado() const { return m_cancelado; }
    void Cancelado(const QString &p) { m_cancelado = p.trimmed(); }
    const QString &TipoAlteracao() const { return m_tipoAlteracao; }
    void TipoAlteracao(const QString &p) { m_tipoAlteracao = p.trimmed(); }

    QDateTime Version;
    int SequenciaECFFiscal = 0;
    double ValorDAV = 0.0;
    QDateTime DataMov;
    double Quantidade = 0.0;
    double VlrUnit = 0.0;
    double VlrDesc = 0.0;
    double VlrAcresc = 0.0;
    double TotalLiquido = 0.0;
    double Aliquota = 0.0;
    int NumItem = 0;
    int NumItemOld = 0; // the item's number before a renumbering
    int CasasDecimaisQtde = 0;
    int CasasDecimaisValor = 0;
    int ID = 0; // D4 only, given by the database

private:
    QString m_codEmpresa;
    QString m_numDAV;
    QString m_horaMov;
    QString m_cnpjEmitente;
    QString m_nroFabricacaoECF;
    QString m_mfAdicional;
    QString m_tipoECF;
    QString m_marcaECF;
    QString m_modeloECF;
    QString m_cooImpressao;
    QString m_tituloDAV;
    QString m_cooECFFiscal;
    QString m_nomeCliente;
    QString m_cnpjCliente;
    QString m_codProd;
    QString m_referencia;
    QString m_descricao;
    QString m_unidade;
    QString m_sitTribut;
    QString m_cancelado;
    QString m_tipoAlteracao;
};

class TColecaoGravaLog : public QList<TGravaLog>
{
public:
    /// A position outside the list raises the index error.
    const TGravaLog &FGravaLog(qsizetype Indice) const;
};
