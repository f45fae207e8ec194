#pragma once
// Environments (table AMBIENTE) to which the items of a quotation or DAV are assigned (table
// DOCUMENTOAMBIENTE), and the vehicle data of an item that sells a new vehicle (table
// PEDIDOIVEICULO).
#include <QList>
#include <QString>

#include <memory>

class TCadAmbientes
{
public:
    int CodAmbiente = 0;
    QString Descricao;
};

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
