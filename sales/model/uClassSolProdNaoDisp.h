#pragma once
// A request for a product the store does not have: who asked, how to reach them, and which
// products, grades and quantities, with the price at the time.
#include <QDate>
#include <QString>

#include <vector>

namespace uClassSolProdNaoDisp {

/// Row of SOL_PROD_IND_C.
struct TClassSolicitacaoProduto
{
    int Num_Solicitacao = 0;
    QDate Data;
    QString CodEmpresa;
    QString CodVendedor;
    QString Observacao;
    QString Cod_Cliente;
    QString Nome_Cliente;
    QString Tel_Cliente;
    QString Cel_Cliente;
    QString Email_Cliente;
    QString Status;
    int Email_Enviado = 0; // 1 once the customer was e-mailed
};

/// Row of SOL_PROD_IND_I; Grade and Unidade are not stored.
struct TClassItensSolicitacao
{
    int Num_Solicitacao = 0;
    QString CodProd;
    QString Descricao;
    QString CodGrade; // "0000" when the product has none
    QString Grade;
    double Qtde_Sol = 0;
    double Preco_Atual = 0;
    QString Unidade;
    int Enviar_Email = 0;
};

struct TClassVendedores
{
    QString CodVendedor;
    QString Vendedor;
};

struct TClassGrade
{
    QString CodGrade;
    QString CodProd;
    QString Grade;
};

template <typename T> class TColSolProdNaoDisp
{
public:
    void PAdiciona(const T &pItem) { m_itens.push_back(pItem); }
    int Count() const { return static_cast<int>(m_itens.size()); }

protected:
    const T &item(int pIndice) const { return m_itens.at(static_cast<size_t>(pIndice)); }
    T &item(int pIndice) { return m_itens.at(static_cast<size_t>(pIndice)); }

private:
    std::vector<T> m_itens;
};

class TColItens : public TColSolProdNaoDisp<TClassItensSolicitacao>
{
public:
    const TClassItensSolicitacao &FItem(int Item) const { return item(Item); }
    TClassItensSolicitacao &FItem(int Item) { return item(Item); }
};

class TColVendedores : public TColSolProdNaoDisp<TClassVendedores>
{
public:
    const TClassVendedores &FVendedores(int Item) const { return item(Item); }
};

class TColGrade : public TColSolProdNaoDisp<TClassGrade>
{
public:
    const TClassGrade &FGrade(int Item) const { return item(Item); }
};

} // namespace uClassSolProdNaoDisp
