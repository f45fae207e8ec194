#pragma once
// Environments (table AMBIENTE) to which the items of a quotation or DAV are assigned (table
// DOCUMENTOAMBIENTE), and the vehicle data of an item that sells a new vehicle (table
// PEDIDOIVEICULO).
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

class TCadAmbientes
{
    Q_GADGET
    Q_PROPERTY(int CodAmbiente MEMBER CodAmbiente)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
public:
    int CodAmbiente = 0;
    QString Descricao;
};

Q_DECLARE_METATYPE(TCadAmbientes)

class TColCadAmbientes : public QList<TCadAmbientes>
{
public:
    /// None for a position outside the list.
    const TCadAmbientes *FRetorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void PAdiciona(const TCadAmbientes &pObjCadAmbiente) { append(pObjCadAmbiente); }
};

class TDocumentoambiente
{
    Q_GADGET
    Q_PROPERTY(int Coddocumentoambiente MEMBER Coddocumentoambiente)
    Q_PROPERTY(int Codambiente MEMBER Codambiente)
    Q_PROPERTY(double Quantidade MEMBER Quantidade)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codorc MEMBER Codorc)
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Codgrade MEMBER Codgrade)
    Q_PROPERTY(int Id_item MEMBER Id_item)
    Q_PROPERTY(int Orcdav MEMBER Orcdav)
    Q_PROPERTY(QString Descambienteavulso MEMBER Descambienteavulso)
public:
    int Coddocumentoambiente = 0;
    int Codambiente = 0;
    double Quantidade = 0.0;
    QString Codempresa;
    QString Codorc;
    QString Codprod;
    QString Codgrade;
    int Id_item = 0;
    int Orcdav = 0; // whether Codorc is a quotation or a DAV
    QString Descambienteavulso;
    std::shared_ptr<TCadAmbientes> Ambiente; // set by callers; none at first
};

Q_DECLARE_METATYPE(TDocumentoambiente)

class TColDocumentoambiente : public QList<TDocumentoambiente>
{
public:
    /// None for a position outside the list.
    const TDocumentoambiente *Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void Adiciona(const TDocumentoambiente &pObjDocumentoambiente)
    {
        append(pObjDocumentoambiente);
    }
    double Quantidade() const
    {
        double total = 0.0;
        for (const TDocumentoambiente &documento : *this)
            total += documento.Quantidade;
        return total;
    }
};

/// The fields of the NF-e vehicle group of the item.
class TPedidoiVeiculo
{
    Q_GADGET
    Q_PROPERTY(QString CodEmpresa MEMBER CodEmpresa)
    Q_PROPERTY(QString TipoPedido MEMBER TipoPedido)
    Q_PROPERTY(QString CodPedido MEMBER CodPedido)
    Q_PROPERTY(QString CodProd MEMBER CodProd)
    Q_PROPERTY(QString CodGrade MEMBER CodGrade)
    Q_PROPERTY(int Id_Item MEMBER Id_Item)
    Q_PROPERTY(QString TipoOperacao MEMBER TipoOperacao)
    Q_PROPERTY(QString Chassi MEMBER Chassi)
    Q_PROPERTY(QString CodigoCor MEMBER CodigoCor)
    Q_PROPERTY(QString DescricaoCor MEMBER DescricaoCor)
    Q_PROPERTY(QString PotenciaMotor MEMBER PotenciaMotor)
    Q_PROPERTY(QString Cilindradas MEMBER Cilindradas)
    Q_PROPERTY(double PesoLiquido MEMBER PesoLiquido)
    Q_PROPERTY(double PesoBruto MEMBER PesoBruto)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Combustivel MEMBER Combustivel)
    Q_PROPERTY(QString NumeroMotor MEMBER NumeroMotor)
    Q_PROPERTY(double CapacidadeMaxTracao MEMBER CapacidadeMaxTracao)
    Q_PROPERTY(QString DistanciaEntreEixos MEMBER DistanciaEntreEixos)
    Q_PROPERTY(QString AnoModeloFabricacao MEMBER AnoModeloFabricacao)
    Q_PROPERTY(QString AnoFabricacao MEMBER AnoFabricacao)
    Q_PROPERTY(QString TipoPintura MEMBER TipoPintura)
    Q_PROPERTY(QString TipoVeiculo MEMBER TipoVeiculo)
    Q_PROPERTY(QString EspecieVeiculo MEMBER EspecieVeiculo)
    Q_PROPERTY(QString CondicaoVIN MEMBER CondicaoVIN)
    Q_PROPERTY(QString CondicaoVeiculo MEMBER CondicaoVeiculo)
    Q_PROPERTY(QString CodigoMarcaModelo MEMBER CodigoMarcaModelo)
    Q_PROPERTY(QString CodigoCorDenatran MEMBER CodigoCorDenatran)
    Q_PROPERTY(QString Lotacao MEMBER Lotacao)
    Q_PROPERTY(QString Restricao MEMBER Restricao)
    Q_PROPERTY(QString InfAdProd MEMBER InfAdProd)
public:
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString CodProd;
    QString CodGrade;
    int Id_Item = 0;
    QString TipoOperacao;
    QString Chassi;
    QString CodigoCor;
    QString DescricaoCor;
    QString PotenciaMotor;
    QString Cilindradas;
    double PesoLiquido = 0.0;
    double PesoBruto = 0.0;
    QString Serie;
    QString Combustivel;
    QString NumeroMotor;
    double CapacidadeMaxTracao = 0.0;
    QString DistanciaEntreEixos;
    QString AnoModeloFabricacao;
    QString AnoFabricacao;
    QString TipoPintura;
    QString TipoVeiculo;
    QString EspecieVeiculo;
    QString CondicaoVIN;
    QString CondicaoVeiculo;
    QString CodigoMarcaModelo;
    QString CodigoCorDenatran;
    QString Lotacao;
    QString Restricao;
    QString InfAdProd;
};

Q_DECLARE_METATYPE(TPedidoiVeiculo)

class TColPedidoiVeiculo : public QList<TPedidoiVeiculo>
{
public:
    /// None for a position outside the list.
    const TPedidoiVeiculo *Retorna(qsizetype pIndex) const
    {
        return pIndex >= 0 && pIndex < size() ? &at(pIndex) : nullptr;
    }
    void Adiciona(const TPedidoiVeiculo &pPedidoiVeiculo) { append(pPedidoiVeiculo); }
};
