#pragma once
// A product (table PRODUTO), the register every module of the product line shares, with the
// companion records the product reads carry along.
#include "catalog/products/UClasfisc.h"
#include "catalog/products/UPrecofilial.h"
#include "catalog/products/UPrecosDiferenciados.h"
#include "catalog/products/UProdunid.h"
#include "catalog/products/UProdutodescontoatacado.h"
#include "catalog/products/UProdutodetalhe.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class IEstoque;

/// How a product's stock is controlled; the order is stored (ordinals 0 to 5).
enum TipoEstoque { tpLote, tpSerie, tpGradePadrao, tpGradeComum, tpGradeEspecial, tpGradeComposta };

/// One property per column of PRODUTO (CSOSN excepted: it comes from CSOSN_PROD).
class TProduto
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Referencia MEMBER Referencia)
    Q_PROPERTY(QString Reffabricante MEMBER Reffabricante)
    Q_PROPERTY(QString Descricao MEMBER Descricao)
    Q_PROPERTY(QString Descricao2 MEMBER Descricao2)
    Q_PROPERTY(QString Descricao3 MEMBER Descricao3)
    Q_PROPERTY(QString Codgrupo MEMBER Codgrupo)
    Q_PROPERTY(QString Codsubgrupo MEMBER Codsubgrupo)
    Q_PROPERTY(QString Tipoprod MEMBER Tipoprod)
    Q_PROPERTY(QString Codtipoproduto MEMBER Codtipoproduto)
    Q_PROPERTY(QString Codfamilia MEMBER Codfamilia)
    Q_PROPERTY(QString Codfabric MEMBER Codfabric)
    Q_PROPERTY(int Id_Marca MEMBER Id_Marca)
    Q_PROPERTY(QDate Dt_cadastro MEMBER Dt_cadastro)
    Q_PROPERTY(QDate Data_ult_alteracao MEMBER Data_ult_alteracao)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Campolivre3 MEMBER Campolivre3)
    Q_PROPERTY(QString Campolivre4 MEMBER Campolivre4)
    Q_PROPERTY(QString Prodbloqueado MEMBER Prodbloqueado)
    Q_PROPERTY(QString Codprodpai MEMBER Codprodpai)
    Q_PROPERTY(QString Codprodproducao MEMBER Codprodproducao)
    Q_PROPERTY(QString Unidadeent MEMBER Unidadeent)
    Q_PROPERTY(QString Unidadesaida MEMBER Unidadesaida)
    Q_PROPERTY(double Fatorconversao MEMBER Fatorconversao)
    Q_PROPERTY(QString Multdivide MEMBER Multdivide)
    Q_PROPERTY(QString Embalagem MEMBER Embalagem)
    Q_PROPERTY(double Peso MEMBER Peso)
    Q_PROPERTY(QString Codvolume MEMBER Codvolume)
    Q_PROPERTY(QString Fracionado MEMBER Fracionado)
    Q_PROPERTY(double Multiplo MEMBER Multiplo)
    Q_PROPERTY(QString Unidademultiplo MEMBER Unidademultiplo)
    Q_PROPERTY(double Conversaoetiquetadeprecos MEMBER Conversaoetiquetadeprecos)
    Q_PROPERTY(QString Unidadeaposconverter MEMBER Unidadeaposconverter)
    Q_PROPERTY(int EscalaRelevante MEMBER EscalaRelevante)
    Q_PROPERTY(QString Prodbalanca MEMBER Prodbalanca)
    Q_PROPERTY(QString Codlocal MEMBER Codlocal)
    Q_PROPERTY(double Estminimo MEMBER Estminimo)
    Q_PROPERTY(double Estmaximo MEMBER Estmaximo)
    Q_PROPERTY(int Diasestminimo MEMBER Diasestminimo)
    Q_PROPERTY(int Diasestmaximo MEMBER Diasestmaximo)
    Q_PROPERTY(QString Controlelote MEMBER Controlelote)
    Q_PROPERTY(QString Controleserie MEMBER Controleserie)
    Q_PROPERTY(int Grade MEMBER Grade)
    Q_PROPERTY(QString Codprodbaixa MEMBER Codprodbaixa)
    Q_PROPERTY(double Fatorconvbaixa MEMBER Fatorconvbaixa)
    Q_PROPERTY(QString Multdivbaixa MEMBER Multdivbaixa)
    Q_PROPERTY(double Percperda MEMBER Percperda)
    Q_PROPERTY(QString Temsubitens MEMBER Temsubitens)
    Q_PROPERTY(QString Tipoentrega MEMBER Tipoentrega)
    Q_PROPERTY(double Liminiloteentrega MEMBER Liminiloteentrega)
    Q_PROPERTY(double Limfimloteentrega MEMBER Limfimloteentrega)
    Q_PROPERTY(double Preco MEMBER Preco)
    Q_PROPERTY(double Preco2 MEMBER Preco2)
    Q_PROPERTY(double Preco3 MEMBER Preco3)
    Q_PROPERTY(double Preco4 MEMBER Preco4)
    Q_PROPERTY(QString Descricaopreco MEMBER Descricaopreco)
    Q_PROPERTY(QString Descricaopreco2 MEMBER Descricaopreco2)
    Q_PROPERTY(QString Descricaopreco3 MEMBER Descricaopreco3)
    Q_PROPERTY(QString Descricaopreco4 MEMBER Descricaopreco4)
    Q_PROPERTY(double Lucro MEMBER Lucro)
    Q_PROPERTY(double Lucro2 MEMBER Lucro2)
    Q_PROPERTY(double Lucro3 MEMBER Lucro3)
    Q_PROPERTY(double Lucro4 MEMBER Lucro4)
    Q_PROPERTY(double Markuppreco1 MEMBER Markuppreco1)
    Q_PROPERTY(double Markuppreco2 MEMBER Markuppreco2)
    Q_PROPERTY(double Markuppreco3 MEMBER Markuppreco3)
    Q_PROPERTY(double Markuppreco4 MEMBER Markuppreco4)
    Q_PROPERTY(double Sugestao MEMBER Sugestao)
    Q_PROPERTY(double Dvv MEMBER Dvv)
    Q_PROPERTY(double Custooperc MEMBER Custooperc)
    Q_PROPERTY(double Custodolar MEMBER Custodolar)
    Q_PROPERTY(double Precodolar MEMBER Precodolar)
    Q_PROPERTY(double Preco_anterior MEMBER Preco_anterior)
    Q_PROPERTY(QDate Data_ult_reajuste MEMBER Data_ult_reajuste)
    Q_PROPERTY(double Precopromo MEMBER Precopromo)
    Q_PROPERTY(QDate Datainipromo MEMBER Datainipromo)
    Q_PROPERTY(QDate Datafimpromo MEMBER Datafimpromo)
    Q_PROPERTY(QString HoraInicPromocao MEMBER HoraInicPromocao)
    Q_PROPERTY(double Descpercpadrao MEMBER Descpercpadrao)
    Q_PROPERTY(double Descontomaximo MEMBER Descontomaximo)
    Q_PROPERTY(double PercMaxAcrescimo MEMBER PercMaxAcrescimo)
    Q_PROPERTY(double Lucroprevisto MEMBER Lucroprevisto)
    Q_PROPERTY(double Redutor MEMBER Redutor)
    Q_PROPERTY(QString Aceitaprecozero MEMBER Aceitaprecozero)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(double Comissaovlr MEMBER Comissaovlr)
    Q_PROPERTY(QString Consideracomissao MEMBER Consideracomissao)
    Q_PROPERTY(double Vlrcobraroper MEMBER Vlrcobraroper)
    Q_PROPERTY(int Garantia MEMBER Garantia)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(double Pr_ult_ent1 MEMBER Pr_ult_ent1)
    Q_PROPERTY(double Pr_ult_ent2 MEMBER Pr_ult_ent2)
    Q_PROPERTY(double Pr_ult_ent3 MEMBER Pr_ult_ent3)
    Q_PROPERTY(QDate Data_ult_ent1 MEMBER Data_ult_ent1)
    Q_PROPERTY(QDate Data_ult_ent2 MEMBER Data_ult_ent2)
    Q_PROPERTY(QDate Data_ult_ent3 MEMBER Data_ult_ent3)
    Q_PROPERTY(double Quant_ult_ent1 MEMBER Quant_ult_ent1)
    Q_PROPERTY(double Quant_ult_ent2 MEMBER Quant_ult_ent2)
    Q_PROPERTY(double Quant_ult_ent3 MEMBER Quant_ult_ent3)
    Q_PROPERTY(QString Fornec_ult_ent1 MEMBER Fornec_ult_ent1)
    Q_PROPERTY(QString Fornec_ult_ent2 MEMBER Fornec_ult_ent2)
    Q_PROPERTY(QString Fornec_ult_ent3 MEMBER Fornec_ult_ent3)
    Q_PROPERTY(QString Nota_ult_ent1 MEMBER Nota_ult_ent1)
    Q_PROPERTY(QString Nota_ult_ent2 MEMBER Nota_ult_ent2)
    Q_PROPERTY(QString Nota_ult_ent3 MEMBER Nota_ult_ent3)
    Q_PROPERTY(QString Principalfornec MEMBER Principalfornec)
    Q_PROPERTY(QString Codclasfis MEMBER Codclasfis)
    Q_PROPERTY(QString Codgeneroitem MEMBER Codgeneroitem)
    Q_PROPERTY(QString CodCEST MEMBER CodCEST)
    Q_PROPERTY(QString CodigoEXTIPI MEMBER CodigoEXTIPI)
    Q_PROPERTY(QString CodEnqIpi MEMBER CodEnqIpi)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(double Valoripi MEMBER Valoripi)
    Q_PROPERTY(double Aliqiss MEMBER Aliqiss)
    Q_PROPERTY(double Aliqicmsreg00 MEMBER Aliqicmsreg00)
    Q_PROPERTY(double Baseicmsreg00 MEMBER Baseicmsreg00)
    Q_PROPERTY(QString Codtribut00 MEMBER Codtribut00)
    Q_PROPERTY(QString Mensagem00 MEMBER Mensagem00)
    Q_PROPERTY(int MotivoDesoneracao00 MEMBER MotivoDesoneracao00)
    Q_PROPERTY(double Aliqicmsreg01 MEMBER Aliqicmsreg01)
    Q_PROPERTY(double Baseicmsreg01 MEMBER Baseicmsreg01)
    Q_PROPERTY(QString Codtribut01 MEMBER Codtribut01)
    Q_PROPERTY(QString Mensagem01 MEMBER Mensagem01)
    Q_PROPERTY(int MotivoDesoneracao01 MEMBER MotivoDesoneracao01)
    Q_PROPERTY(double Aliqicmsreg02 MEMBER Aliqicmsreg02)
    Q_PROPERTY(double Baseicmsreg02 MEMBER Baseicmsreg02)
    Q_PROPERTY(QString Codtribut02 MEMBER Codtribut02)
    Q_PROPERTY(QString Mensagem02 MEMBER Mensagem02)
    Q_PROPERTY(int MotivoDesoneracao02 MEMBER MotivoDesoneracao02)
    Q_PROPERTY(double Aliqicmsreg03 MEMBER Aliqicmsreg03)
    Q_PROPERTY(double Baseicmsreg03 MEMBER Baseicmsreg03)
    Q_PROPERTY(QString Codtribut03 MEMBER Codtribut03)
    Q_PROPERTY(QString Mensagem03 MEMBER Mensagem03)
    Q_PROPERTY(int MotivoDesoneracao03 MEMBER MotivoDesoneracao03)
    Q_PROPERTY(double Aliqicmsdiversos MEMBER Aliqicmsdiversos)
    Q_PROPERTY(double Baseicmsdiversos MEMBER Baseicmsdiversos)
    Q_PROPERTY(QString Codtributdiversos MEMBER Codtributdiversos)
    Q_PROPERTY(QString Mensagemdiversos MEMBER Mensagemdiversos)
    Q_PROPERTY(int MotivoDesoneracaoDiversos MEMBER MotivoDesoneracaoDiversos)
    Q_PROPERTY(QString Tipodiversos MEMBER Tipodiversos)
    Q_PROPERTY(QString Segmentoicmdiversos MEMBER Segmentoicmdiversos)
    Q_PROPERTY(double Aliqicmsdiversos2 MEMBER Aliqicmsdiversos2)
    Q_PROPERTY(double Baseicmsdiversos2 MEMBER Baseicmsdiversos2)
    Q_PROPERTY(QString Codtributdiversos2 MEMBER Codtributdiversos2)
    Q_PROPERTY(QString Mensagemdiversos2 MEMBER Mensagemdiversos2)
    Q_PROPERTY(int MotivoDesoneracaoDiversos2 MEMBER MotivoDesoneracaoDiversos2)
    Q_PROPERTY(double Aliqicmspdv MEMBER Aliqicmspdv)
    Q_PROPERTY(QString IAT MEMBER IAT)
    Q_PROPERTY(QString Substrib MEMBER Substrib)
    Q_PROPERTY(double Lucrosubstrib MEMBER Lucrosubstrib)
    Q_PROPERTY(double Perc_iva MEMBER Perc_iva)
    Q_PROPERTY(QString Codsegmentosubtribsaida MEMBER Codsegmentosubtribsaida)
    Q_PROPERTY(QString Substribsaida MEMBER Substribsaida)
    Q_PROPERTY(double Percbasesubstribsaida MEMBER Percbasesubstribsaida)
    Q_PROPERTY(double Percicmssubstribsaida MEMBER Percicmssubstribsaida)
    Q_PROPERTY(double Percivasubstribsaida MEMBER Percivasubstribsaida)
    Q_PROPERTY(QString Substribsaidar1 MEMBER Substribsaidar1)
    Q_PROPERTY(QString Substribsaidar2 MEMBER Substribsaidar2)
    Q_PROPERTY(QString Substribsaidar3 MEMBER Substribsaidar3)
    Q_PROPERTY(QString Substribsaidar4 MEMBER Substribsaidar4)
    Q_PROPERTY(double Percbasesubstribsaidar1 MEMBER Percbasesubstribsaidar1)
    Q_PROPERTY(double Percbasesubstribsaidar2 MEMBER Percbasesubstribsaidar2)
    Q_PROPERTY(double Percbasesubstribsaidar3 MEMBER Percbasesubstribsaidar3)
    Q_PROPERTY(double Percbasesubstribsaidar4 MEMBER Percbasesubstribsaidar4)
    Q_PROPERTY(double Percicmssubstribsaidar1 MEMBER Percicmssubstribsaidar1)
    Q_PROPERTY(double Percicmssubstribsaidar2 MEMBER Percicmssubstribsaidar2)
    Q_PROPERTY(double Percicmssubstribsaidar3 MEMBER Percicmssubstribsaidar3)
    Q_PROPERTY(double Percicmssubstribsaidar4 MEMBER Percicmssubstribsaidar4)
    Q_PROPERTY(double Percivasubstribsaida1 MEMBER Percivasubstribsaida1)
    Q_PROPERTY(double Percivasubstribsaida2 MEMBER Percivasubstribsaida2)
    Q_PROPERTY(double Percivasubstribsaida3 MEMBER Percivasubstribsaida3)
    Q_PROPERTY(double Percivasubstribsaida4 MEMBER Percivasubstribsaida4)
    Q_PROPERTY(double Percicmmargemlucro MEMBER Percicmmargemlucro)
    Q_PROPERTY(double Aliqinternaicmlucro MEMBER Aliqinternaicmlucro)
    Q_PROPERTY(QString Segmentoicmlucro MEMBER Segmentoicmlucro)
    Q_PROPERTY(QString Itemportaria790 MEMBER Itemportaria790)
    Q_PROPERTY(QString Itemportariaforauf MEMBER Itemportariaforauf)
    Q_PROPERTY(QString Cfopdentrouf MEMBER Cfopdentrouf)
    Q_PROPERTY(QString Cfopforauf MEMBER Cfopforauf)
    Q_PROPERTY(QString CodNatReceita MEMBER CodNatReceita)
    Q_PROPERTY(int IdNatReceita MEMBER IdNatReceita)
    Q_PROPERTY(int TipoEqpReducaoBaseDifal MEMBER TipoEqpReducaoBaseDifal)
    Q_PROPERTY(double PercPadraoDiferimento MEMBER PercPadraoDiferimento)
    Q_PROPERTY(double PercMvaNaoContribuinte MEMBER PercMvaNaoContribuinte)
    Q_PROPERTY(QString CSOSN MEMBER CSOSN)
    Q_PROPERTY(int Tipomedicamento MEMBER Tipomedicamento)
    Q_PROPERTY(QString Tipolista MEMBER Tipolista)
    Q_PROPERTY(double CodRegistroAnvisa MEMBER CodRegistroAnvisa)
    Q_PROPERTY(QString Farmaciapopular MEMBER Farmaciapopular)
    Q_PROPERTY(QString Agrotoxico MEMBER Agrotoxico)
    Q_PROPERTY(QString Codigomapa MEMBER Codigomapa)
    Q_PROPERTY(QString Codigoembalagem MEMBER Codigoembalagem)
    Q_PROPERTY(QString Codprodanp MEMBER Codprodanp)
    Q_PROPERTY(double PercGLPDerivado MEMBER PercGLPDerivado)
    Q_PROPERTY(double PercGasNatural MEMBER PercGasNatural)
    Q_PROPERTY(double PercGasNaturalInternacional MEMBER PercGasNaturalInternacional)
    Q_PROPERTY(int Etqprecobase MEMBER Etqprecobase)
    Q_PROPERTY(int Etqparcelamento MEMBER Etqparcelamento)
    Q_PROPERTY(double Etqtxmes MEMBER Etqtxmes)
    Q_PROPERTY(QString Etqinftxmes MEMBER Etqinftxmes)
    Q_PROPERTY(QString Etqinfprecobase MEMBER Etqinfprecobase)
    Q_PROPERTY(QString Etqinfprecoaprazo MEMBER Etqinfprecoaprazo)
    Q_PROPERTY(QString Etqinftxdia MEMBER Etqinftxdia)
    Q_PROPERTY(int Idprodutojava MEMBER Idprodutojava)
    Q_PROPERTY(int IdImpostoProdutoJava MEMBER IdImpostoProdutoJava)
    Q_PROPERTY(QString Tiposinc MEMBER Tiposinc)
    Q_PROPERTY(QString Enviado MEMBER Enviado)
    Q_PROPERTY(int Importaprodecom MEMBER Importaprodecom)
    Q_PROPERTY(int Idprodutoecom MEMBER Idprodutoecom)
    Q_PROPERTY(int IntegraCatalogoDigital MEMBER IntegraCatalogoDigital)
    Q_PROPERTY(int ImportarParaLandix MEMBER ImportarParaLandix)
    Q_PROPERTY(int EnviarGTIN MEMBER EnviarGTIN)
    Q_PROPERTY(int Solicita_Quantidade_Adicional MEMBER Solicita_Quantidade_Adicional)
    Q_PROPERTY(QString CodSelfColor MEMBER CodSelfColor)
    Q_PROPERTY(QString CodShotColor MEMBER CodShotColor)
    Q_PROPERTY(QString Codfrete MEMBER Codfrete)
public:
    QString Codprod;
    QString Ativo;
    QString Referencia;
    QString Reffabricante;
    QString Descricao;
    QString Descricao2;
    QString Descricao3;
    QString Codgrupo;
    QString Codsubgrupo;
    QString Tipoprod;
    QString Codtipoproduto;
    QString Codfamilia;
    QString Codfabric;
    int Id_Marca = 0;
    QDate Dt_cadastro;
    QDate Data_ult_alteracao;
    QDateTime Version;
    QString Observacao;
    QString Campolivre1;
    QString Campolivre2;
    QString Campolivre3;
    QString Campolivre4;
    QString Prodbloqueado;
    QString Codprodpai;
    QString Codprodproducao;
    QString Unidadeent;
    QString Unidadesaida;
    double Fatorconversao = 0;
    QString Multdivide;
    QString Embalagem;
    double Peso = 0;
    QString Codvolume;
    QString Fracionado;
    double Multiplo = 0;
    QString Unidademultiplo;
    double Conversaoetiquetadeprecos = 0;
    QString Unidadeaposconverter;
    int EscalaRelevante = 1;
    QString Prodbalanca;
    QString Codlocal;
    double Estminimo = 0;
    double Estmaximo = 0;
    int Diasestminimo = 0;
    int Diasestmaximo = 0;
    QString Controlelote;
    QString Controleserie;
    int Grade = 0;
    QString Codprodbaixa;
    double Fatorconvbaixa = 0;
    QString Multdivbaixa;
    double Percperda = 0;
    QString Temsubitens;
    QString Tipoentrega;
    double Liminiloteentrega = 0;
    double Limfimloteentrega = 0;
    double Preco = 0;
    double Preco2 = 0;
    double Preco3 = 0;
    double Preco4 = 0;
    QString Descricaopreco;
    QString Descricaopreco2;
    QString Descricaopreco3;
    QString Descricaopreco4;
    double Lucro = 0;
    double Lucro2 = 0;
    double Lucro3 = 0;
    double Lucro4 = 0;
    double Markuppreco1 = 0;
    double Markuppreco2 = 0;
    double Markuppreco3 = 0;
    double Markuppreco4 = 0;
    double Sugestao = 0;
    double Dvv = 0;
    double Custooperc = 0;
    double Custodolar = 0;
    double Precodolar = 0;
    double Preco_anterior = 0;
    QDate Data_ult_reajuste;
    double Precopromo = 0;
    QDate Datainipromo;
    QDate Datafimpromo;
    QString HoraInicPromocao;
    double Descpercpadrao = 0;
    double Descontomaximo = 0;
    double PercMaxAcrescimo = 0;
    double Lucroprevisto = 0;
    double Redutor = 0;
    QString Aceitaprecozero;
    double Comissao = 0;
    double Comissaovlr = 0;
    QString Consideracomissao;
    double Vlrcobraroper = 0;
    int Garantia = 0;
    QString Contacxa;
    double Pr_ult_ent1 = 0;
    double Pr_ult_ent2 = 0;
    double Pr_ult_ent3 = 0;
    QDate Data_ult_ent1;
    QDate Data_ult_ent2;
    QDate Data_ult_ent3;
    double Quant_ult_ent1 = 0;
    double Quant_ult_ent2 = 0;
    double Quant_ult_ent3 = 0;
    QString Fornec_ult_ent1;
    QString Fornec_ult_ent2;
    QString Fornec_ult_ent3;
    QString Nota_ult_ent1;
    QString Nota_ult_ent2;
    QString Nota_ult_ent3;
    QString Principalfornec;
    QString Codclasfis;
    QString Codgeneroitem;
    QString CodCEST;
    QString CodigoEXTIPI;
    QString CodEnqIpi;
    double Aliqipi = 0;
    double Valoripi = 0;
    double Aliqiss = 0;
    double Aliqicmsreg00 = 0;
    double Baseicmsreg00 = 0;
    QString Codtribut00;
    QString Mensagem00;
    int MotivoDesoneracao00 = 0;
    double Aliqicmsreg01 = 0;
    double Baseicmsreg01 = 0;
    QString Codtribut01;
    QString Mensagem01;
    int MotivoDesoneracao01 = 0;
    double Aliqicmsreg02 = 0;
    double Baseicmsreg02 = 0;
    QString Codtribut02;
    QString Mensagem02;
    int MotivoDesoneracao02 = 0;
    double Aliqicmsreg03 = 0;
    double Baseicmsreg03 = 0;
    QString Codtribut03;
    QString Mensagem03;
    int MotivoDesoneracao03 = 0;
    double Aliqicmsdiversos = 0;
    double Baseicmsdiversos = 0;
    QString Codtributdiversos;
    QString Mensagemdiversos;
    int MotivoDesoneracaoDiversos = 0;
    QString Tipodiversos;
    QString Segmentoicmdiversos;
    double Aliqicmsdiversos2 = 0;
    double Baseicmsdiversos2 = 0;
    QString Codtributdiversos2;
    QString Mensagemdiversos2;
    int MotivoDesoneracaoDiversos2 = 0;
    double Aliqicmspdv = 0;
    QString IAT;
    QString Substrib;
    double Lucrosubstrib = 0;
    double Perc_iva = 0;
    QString Codsegmentosubtribsaida;
    QString Substribsaida;
    double Percbasesubstribsaida = 0;
    double Percicmssubstribsaida = 0;
    double Percivasubstribsaida = 0;
    QString Substribsaidar1;
    QString Substribsaidar2;
    QString Substribsaidar3;
    QString Substribsaidar4;
    double Percbasesubstribsaidar1 = 0;
    double Percbasesubstribsaidar2 = 0;
    double Percbasesubstribsaidar3 = 0;
    double Percbasesubstribsaidar4 = 0;
    double Percicmssubstribsaidar1 = 0;
    double Percicmssubstribsaidar2 = 0;
    double Percicmssubstribsaidar3 = 0;
    double Percicmssubstribsaidar4 = 0;
    double Percivasubstribsaida1 = 0;
    double Percivasubstribsaida2 = 0;
    double Percivasubstribsaida3 = 0;
    double Percivasubstribsaida4 = 0;
    double Percicmmargemlucro = 0;
    double Aliqinternaicmlucro = 0;
    QString Segmentoicmlucro;
    QString Itemportaria790;
    QString Itemportariaforauf;
    QString Cfopdentrouf;
    QString Cfopforauf;
    QString CodNatReceita;
    int IdNatReceita = 0;
    int TipoEqpReducaoBaseDifal = 0;
    double PercPadraoDiferimento = 0;
    double PercMvaNaoContribuinte = 0;
    QString CSOSN;
    int Tipomedicamento = 0;
    QString Tipolista;
    double CodRegistroAnvisa = 0;
    QString Farmaciapopular;
    QString Agrotoxico;
    QString Codigomapa;
    QString Codigoembalagem;
    QString Codprodanp;
    double PercGLPDerivado = 0;
    double PercGasNatural = 0;
    double PercGasNaturalInternacional = 0;
    int Etqprecobase = 0;
    int Etqparcelamento = 0;
    double Etqtxmes = 0;
    QString Etqinftxmes;
    QString Etqinfprecobase;
    QString Etqinfprecoaprazo;
    QString Etqinftxdia;
    int Idprodutojava = 0;
    int IdImpostoProdutoJava = 0;
    QString Tiposinc;
    QString Enviado;
    int Importaprodecom = 0;
    int Idprodutoecom = 0;
    int IntegraCatalogoDigital = 0;
    int ImportarParaLandix = 0;
    int EnviarGTIN = 1;
    int Solicita_Quantidade_Adicional = 0;
    QString CodSelfColor;
    QString CodShotColor;
    QString Codfrete;

    ::TipoEstoque TipoEstoque = tpGradePadrao;
    /// The lots, serials or grades of the product; shared with whoever built it.
    std::shared_ptr<IEstoque> Estoque;
    QString CodGradePesquisa;
    QString ReferenciaPequisa;

    TPrecofilial PrecoFilial;
    TProdutodetalhe ProdutoDetalhe;
    TClasfisc Clasfisc;
    std::optional<TColProdunid> ColProdutoUnidade;
    std::optional<TProdunid> ProdutoUnidade;
    std::optional<TProdutodescontoatacado> ProdutoDescontoAtacado;
    std::optional<TColPrecosespeciais> ColPrecoEspecial;
};
Q_DECLARE_METATYPE(TProduto)

class TColProduto : public QList<TProduto>
{
};

/// The code of a product that may be absent: empty for none.
inline QString CodprodDe(const TProduto *pProduto)
{
    return pProduto ? pProduto->Codprod : QString();
}
inline QString CodprodDe(const std::optional<TProduto> &pProduto)
{
    return pProduto ? pProduto->Codprod : QString();
}
