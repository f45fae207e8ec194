#pragma once
// The purchase parameters of table PARACMP, one row for the whole company.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParacmp
{
    Q_GADGET
    Q_PROPERTY(QString Ajustarprecocotacao MEMBER Ajustarprecocotacao)
    Q_PROPERTY(double Taxamesajustepreco MEMBER Taxamesajustepreco)
    Q_PROPERTY(QString Campolivreoc1 MEMBER Campolivreoc1)
    Q_PROPERTY(QString Campolivreoc2 MEMBER Campolivreoc2)
    Q_PROPERTY(QString Campolivreoc3 MEMBER Campolivreoc3)
    Q_PROPERTY(QString Campolivreoc4 MEMBER Campolivreoc4)
    Q_PROPERTY(QString Gerarpagaroc MEMBER Gerarpagaroc)
    Q_PROPERTY(QString Lancadataent MEMBER Lancadataent)
    Q_PROPERTY(QString Campolivreocmat1 MEMBER Campolivreocmat1)
    Q_PROPERTY(QString Campolivreocmat2 MEMBER Campolivreocmat2)
    Q_PROPERTY(QString Campolivreocmat3 MEMBER Campolivreocmat3)
    Q_PROPERTY(QString Campolivreocmat4 MEMBER Campolivreocmat4)
    Q_PROPERTY(QString Tipopadraomat MEMBER Tipopadraomat)
    Q_PROPERTY(int Intervaloalerta MEMBER Intervaloalerta)
    Q_PROPERTY(QString Ctcxacompvista MEMBER Ctcxacompvista)
    Q_PROPERTY(QString Ajustarprecocotacaomat MEMBER Ajustarprecocotacaomat)
    Q_PROPERTY(double Taxamesajusteprecomat MEMBER Taxamesajusteprecomat)
    Q_PROPERTY(QString Modeloimp MEMBER Modeloimp)
    Q_PROPERTY(QString Impproposta MEMBER Impproposta)
    Q_PROPERTY(QString Gerarpagarocmat MEMBER Gerarpagarocmat)
    Q_PROPERTY(QString Lancadataentmat MEMBER Lancadataentmat)
    Q_PROPERTY(QString Modeloimpmat MEMBER Modeloimpmat)
    Q_PROPERTY(QString Imppropostamat MEMBER Imppropostamat)
    Q_PROPERTY(QString Padraobtns MEMBER Padraobtns)
    Q_PROPERTY(int Decimaispreco MEMBER Decimaispreco)
    Q_PROPERTY(int Desimaisquant MEMBER Desimaisquant)
    Q_PROPERTY(QString Solicorcoc MEMBER Solicorcoc)
    Q_PROPERTY(int Intervaloalertaoc MEMBER Intervaloalertaoc)
    Q_PROPERTY(QString Imprimeetiqueta MEMBER Imprimeetiqueta)
    Q_PROPERTY(QString Pagarestoquepelaoc MEMBER Pagarestoquepelaoc)
    Q_PROPERTY(QString Tipodocumento2 MEMBER Tipodocumento2)
    Q_PROPERTY(QString Icmscotacaoprod MEMBER Icmscotacaoprod)
    Q_PROPERTY(QString Ipicotacaoprod MEMBER Ipicotacaoprod)
    Q_PROPERTY(QString Exibesaldooc MEMBER Exibesaldooc)
    Q_PROPERTY(int Tipoprecoentrada MEMBER Tipoprecoentrada)
    Q_PROPERTY(QString Percprecocotacao MEMBER Percprecocotacao)
    Q_PROPERTY(QString Refdescgridcotacao MEMBER Refdescgridcotacao)
    Q_PROPERTY(QString Itensocprodutogrid MEMBER Itensocprodutogrid)
    Q_PROPERTY(QString Caminhoocrave MEMBER Caminhoocrave)
    Q_PROPERTY(QString Imprimereferencia MEMBER Imprimereferencia)
    Q_PROPERTY(int Colunasimpcotacao MEMBER Colunasimpcotacao)
    Q_PROPERTY(int Diaspendenciaoc MEMBER Diaspendenciaoc)
    Q_PROPERTY(QString Caminhooclaser MEMBER Caminhooclaser)
    Q_PROPERTY(QString Caminhocotlaser MEMBER Caminhocotlaser)
    Q_PROPERTY(QString Importarpropostavariasvezes MEMBER Importarpropostavariasvezes)
    Q_PROPERTY(double Margemprodcritico MEMBER Margemprodcritico)
    Q_PROPERTY(int Ordemimpcotacao MEMBER Ordemimpcotacao)
    Q_PROPERTY(QString Estminsofilial MEMBER Estminsofilial)
    Q_PROPERTY(QString Controlar_oc MEMBER Controlar_oc)
    Q_PROPERTY(QString Ocdtentregaunica MEMBER Ocdtentregaunica)
    Q_PROPERTY(int Conferenciaoc MEMBER Conferenciaoc)
    Q_PROPERTY(QString Wb_nomeempresa MEMBER Wb_nomeempresa)
    Q_PROPERTY(QString Wb_email MEMBER Wb_email)
    Q_PROPERTY(QString Wb_usuario MEMBER Wb_usuario)
    Q_PROPERTY(QString Wb_senha MEMBER Wb_senha)
    Q_PROPERTY(QString Wb_servent MEMBER Wb_servent)
    Q_PROPERTY(QString Wb_servsaid MEMBER Wb_servsaid)
    Q_PROPERTY(QString Wb_portasmtp MEMBER Wb_portasmtp)
    Q_PROPERTY(QString Wb_autemail MEMBER Wb_autemail)
    Q_PROPERTY(QString Enderecowebservice MEMBER Enderecowebservice)
    Q_PROPERTY(QString Wsdlwebservice MEMBER Wsdlwebservice)
    Q_PROPERTY(QString Usasistemacotacao MEMBER Usasistemacotacao)
    Q_PROPERTY(QString Alteradescricaoitemcotacao MEMBER Alteradescricaoitemcotacao)
    Q_PROPERTY(int ExibeEstoqueDisponivelPadrao MEMBER ExibeEstoqueDisponivelPadrao)
    Q_PROPERTY(int QtdItemGrade MEMBER QtdItemGrade)
    Q_PROPERTY(QString UtilizaPrecoCusto MEMBER UtilizaPrecoCusto)
    Q_PROPERTY(int ValidaFornecedorProduto MEMBER ValidaFornecedorProduto)
public:
    QString Ajustarprecocotacao;
    double Taxamesajustepreco = 0.0;
    QString Campolivreoc1;
    QString Campolivreoc2;
    QString Campolivreoc3;
    QString Campolivreoc4;
    QString Gerarpagaroc;
    QString Lancadataent;
    QString Campolivreocmat1;
    QString Campolivreocmat2;
    QString Campolivreocmat3;
    QString Campolivreocmat4;
    QString Tipopadraomat;
    int Intervaloalerta = 0;
    QString Ctcxacompvista;
    QString Ajustarprecocotacaomat;
    double Taxamesajusteprecomat = 0.0;
    QString Modeloimp;
    QString Impproposta;
    QString Gerarpagarocmat;
    QString Lancadataentmat;
    QString Modeloimpmat;
    QString Imppropostamat;
    QString Padraobtns;
    int Decimaispreco = 0;
    int Desimaisquant = 0;
    QString Solicorcoc;
    int Intervaloalertaoc = 0;
    QString Imprimeetiqueta;
    QString Pagarestoquepelaoc;
    QString Tipodocumento2;
    QString Icmscotacaoprod;
    QString Ipicotacaoprod;
    QString Exibesaldooc;
    int Tipoprecoentrada = 0;
    QString Percprecocotacao;
    QString Refdescgridcotacao;
    QString Itensocprodutogrid;
    QString Caminhoocrave;
    QString Imprimereferencia;
    int Colunasimpcotacao = 0;
    int Diaspendenciaoc = 0;
    QString Caminhooclaser;
    QString Caminhocotlaser;
    QString Importarpropostavariasvezes;
    double Margemprodcritico = 0.0;
    int Ordemimpcotacao = 0;
    QString Estminsofilial;
    QString Controlar_oc;
    QString Ocdtentregaunica;
    int Conferenciaoc = 0;
    QString Wb_nomeempresa;
    QString Wb_email;
    QString Wb_usuario;
    QString Wb_senha;
    QString Wb_servent;
    QString Wb_servsaid;
    QString Wb_portasmtp;
    QString Wb_autemail;
    QString Enderecowebservice;
    QString Wsdlwebservice;
    QString Usasistemacotacao;
    QString Alteradescricaoitemcotacao;
    int ExibeEstoqueDisponivelPadrao = 0;
    int QtdItemGrade = 0;
    QString UtilizaPrecoCusto;
    int ValidaFornecedorProduto = 0;

    friend bool operator==(const TParacmp &, const TParacmp &) = default;
};
Q_DECLARE_METATYPE(TParacmp)

class TColParacmp : public QList<TParacmp>
{
};
