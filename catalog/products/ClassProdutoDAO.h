#pragma once
// The light product reader of the stock, inventory and search screens: what a user typed or
// scanned (code, reference, manufacturer reference, grade or unit barcode, an old reference)
// becomes a small product record with its grades; plus grades, subgrades, a few single product
// fields and the product's picture.
#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class TFbConexao;
class TImage;

// A namespace of its own: the grade record and list of the product register share names with
// these lighter ones.
namespace ClassProdutoDAO {

enum TChavePesquisaParaPesq {
    tpNenhum,
    tpCodProduto,
    tpReferencia,
    tpReferenciaFabricante,
    tpReferenciaUnidade,
};

class TClassDAO
{
public:
    explicit TClassDAO(TFbConexao &Conexao);

    TFbConexao &MConexao;
    bool MExiste_ECom_Produto_Filho = false; // table ECOM_PRODUTO_FILHO exists
};

/// The three search keys of the product search (PARAPESQ, first row), read at creation.
class TClassParaPesq : public TClassDAO
{
public:
    explicit TClassParaPesq(TFbConexao &Conexao);

    /// "Referência Fabricante", "Referência", "Código Produto", other texts beginning with
    /// "Ref" as a reference; anything else none.
    static TChavePesquisaParaPesq ConverteChave(const QString &pTexto);

    TChavePesquisaParaPesq Chave1 = tpNenhum;
    TChavePesquisaParaPesq Chave2 = tpNenhum;
    TChavePesquisaParaPesq Chave3 = tpNenhum;
};

class TClassGrade
{
public:
    const QString &CodGrade() const { return FCodGrade; }
    /// Blank stays empty; otherwise trimmed, its last four characters, zeros in front.
    void setCodGrade(const QString &pCodGrade);

    QString Grade; // description
    QString Codbarra;
    int TipoGrade = 0; // PRODUTO.GRADE: 0 standard, 1 common, 2 special, 3 composite

private:
    QString FCodGrade;
};

class TColGrade
{
public:
    int Count() const { return static_cast<int>(FItens.size()); }
    const TClassGrade &FGrade(int pIndex) const { return FItens.at(pIndex); }
    void PAdiciona(const TClassGrade &pGrade) { FItens.append(pGrade); }

private:
    QList<TClassGrade> FItens;
};

class TSubGrade
{
public:
    QString CodSubGrade;
    QString DescSubGrade;
    int TipoDivisao = 0; // 1 or 2
};

class TColSubGrade
{
public:
    int Count() const { return static_cast<int>(FItens.size()); }
    const TSubGrade &FSubGrade(int pIndex) const { return FItens.at(pIndex); }
    void PAdiciona(const TSubGrade &pSubGrade) { FItens.append(pSubGrade); }

private:
    QList<TSubGrade> FItens;
};

class TClassProdutoBase
{
public:
    const QString &CodProd() const { return FCodProd; }
    /// Blank stays empty; otherwise trimmed, its last six characters, zeros in front.
    void setCodProd(const QString &pCodProd);

    QString DescricaoProduto;
    QString Referencia;
    QString UnidadeEntrada;
    QString UnidadeSaida;
    QString TipoProd;
    bool Ativo = false;
    bool ProdBloqueado = false;
    bool validaReferencia = false;
    TChavePesquisaParaPesq ChaveEncontrada = tpNenhum; // which search found it

private:
    QString FCodProd;
};

class TClassProdutoBaseComGrade : public TClassProdutoBase
{
public:
    TColGrade ColGrade;
};

/// Database failures reach the caller unchanged.
class TClassProdutoDAO : public TClassDAO
{
public:
    using TClassDAO::TClassDAO;

    /// Always a record; CodProd empty when nothing was found. pCodEmpresaProd is the branch
    /// prefix mode (1 branch code, 3 its second character, 2 and -1 none), replaced by
    /// PARACAD.CODEMPRESAPROD unless cloning.
    TClassProdutoBaseComGrade FPreencheObjProdutoBase(const QString &VfCodProdReferencia,
                                                      bool pSomenteCodBarra, int pCodEmpresaProd,
                                                      bool pClonandoProduto);
    /// By product code only (no prefix mode), whatever the text's length.
    TClassProdutoBaseComGrade FPreencheObjProdutoBasePeloCodProd(const QString &vfCodProd);
    /// Every grade of the product; the standard grade when it has none.
    TColGrade FPreencheObjGrade(const QString &VfCodProd, bool BuscaGradeEcomerce);
    TClassGrade FPreencheObjGrade(const QString &VfCodProd, const QString &VfCodGrade,
                                  int TipoGrade, bool BuscaGradeEcomerce);
    std::optional<TSubGrade> FPreencheObjItemSubGrade(const QString &VfCodSubGrade);
    TColSubGrade FPreencheObjSubGrade();
    /// The subgrades the product's grades use, in the order of the subgrade table.
    TColSubGrade FPreencheObjSubGrade(const QString &VfCodProd, bool BuscaGradeEcomerce);
    int FRetornaTipoGrade(const QString &VfCodProd);
    QString FRetornaNCM(const QString &VfCodProd);
    QString FRetornaTipoProd(const QString &VfCodProd);
    bool FVerificaProdutoFracionado(const QString &VfCodProd);
    QString FBuscaCodBarraProduto(const QString &VfCodProd, const QString &VfCodGrade);
    /// The current reference recorded for an old one, when some product still has it; empty
    /// for none and, without a query, for a text over 20 characters.
    QString FBuscaReferenciaAntiga(const QString &VfReferenciaAntiga);

    // The same on a reader made for the call.
    static TClassProdutoBaseComGrade FPreencheObjProdutoBase(TFbConexao &Conexao,
                                                             const QString &VfCodProdReferencia,
                                                             bool pSomenteCodBarra,
                                                             bool pClonandoProduto);
    static TClassProdutoBaseComGrade FPreencheObjProdutoBasePeloCodProd(TFbConexao &Conexao,
                                                                        const QString &vfCodProd);
    static TColGrade FPreencheObjGrade(TFbConexao &Conexao, const QString &VfCodProd);
    static TClassGrade FPreencheObjGrade(TFbConexao &Conexao, const QString &VfCodProd,
                                         const QString &VfCodGrade, int TipoGrade);
    static bool FVerificaProdutoFracionado(TFbConexao &Conexao, const QString &VfCodProd);
    static QString FBuscaCodBarraProduto(TFbConexao &Conexao, const QString &VfCodProd,
                                         const QString &VfCodGrade);
    static QString FBuscaReferenciaAntiga(TFbConexao &Conexao, const QString &VfReferenciaAntiga);
    static int FRetornaTipoGrade(TFbConexao &Conexao, const QString &VfCodProd);
    static QString FRetornaNCM(TFbConexao &Conexao, const QString &VfCodProd);
    static QString FRetornaTipoProd(TFbConexao &Conexao, const QString &VfCodProd);
    static QString FRetornaDescricaoProduto(TFbConexao &VfConexao, const QString &VfCodProd);

private:
    bool buscaPorChave(TChavePesquisaParaPesq pChave, const QString &pTexto, int pModo,
                       TClassProdutoBaseComGrade &pProduto);
    bool buscaPorCodigo(const QString &pTexto, int pModo, TClassProdutoBaseComGrade &pProduto);
    bool buscaPorReferencia(const QString &pTexto, int pModo, bool pFabricante,
                            TClassProdutoBaseComGrade &pProduto);
    bool buscaPorCodBarraGrade(const QString &pTexto, int pModo,
                               TClassProdutoBaseComGrade &pProduto);
    bool buscaPorCodBarraUnidade(const QString &pTexto, int pModo,
                                 TClassProdutoBaseComGrade &pProduto);
    bool buscaPorChaves(const QString &pTexto, bool pSomenteCodBarra, int pModo,
                        TClassProdutoBaseComGrade &pProduto);
    QString descricaoGradeComposta(const QString &pCodProd, const QString &pCodGrade,
                                   bool pBuscaGradeEcomerce);
};

class TClassCarregaImagem
{
public:
    /// Shows the product's picture (or the shared one stored under "ZZZZZZ") when
    /// PARACAD.PESQUISAMOSTRAFOTOPROD is "S"; clears the control first. A picture that is
    /// neither BMP nor JPEG is reported to the user.
    static void PCarregaImagem(TFbConexao &VPConnection, const QString &VPProduto, TImage &VPImagem,
                               const QString &VPDescricao);
    /// The product's own picture as JPEG bytes; none when it has none or it cannot be read.
    static std::optional<QByteArray> RetornaImagemProduto(TFbConexao &pConexao,
                                                          const QString &pCodProd);
};

} // namespace ClassProdutoDAO
