#pragma once
// The customer (table CLIENTE, keyed by its code alone; every branch reads the same customers),
// its complement (table COMPCLIE) and the value records that travel with customers.
#include "core/session/UCidades.h"
#include "core/session/UEstados.h"
#include "partners/records/ColecaoParceiro.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

/// One row of COMPCLIE: references, credit release and the customer's address for NF-e.
class TCompclie
{
    Q_GADGET
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Refcomerciais MEMBER Refcomerciais)
    Q_PROPERTY(QString Refbancarias MEMBER Refbancarias)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Data_lib MEMBER Data_lib)
    Q_PROPERTY(QString Endereconfe MEMBER Endereconfe)
    Q_PROPERTY(QString Numeronfe MEMBER Numeronfe)
    Q_PROPERTY(QString Complementonfe MEMBER Complementonfe)
    Q_PROPERTY(QString Importadoportoseguro MEMBER Importadoportoseguro)
    Q_PROPERTY(QString Bairronfe MEMBER Bairronfe)
    Q_PROPERTY(QString Estadonfe MEMBER Estadonfe)
    Q_PROPERTY(QString Codcidadenfe MEMBER Codcidadenfe)
    Q_PROPERTY(QString Cepnfe MEMBER Cepnfe)
public:
    QString Codcliente;
    QString Refcomerciais;
    QString Refbancarias;
    QString Usuario;
    QDateTime Data_lib;
    QString Endereconfe;
    QString Numeronfe;
    QString Complementonfe;
    QString Importadoportoseguro;
    QString Bairronfe;
    QString Estadonfe;
    QString Codcidadenfe;
    QString Cepnfe;
    /// The city of Codcidadenfe; not a column. None when not looked up or not registered.
    std::optional<TCidades> CidadeNfe;

    friend bool operator==(const TCompclie &, const TCompclie &) = default;
};
Q_DECLARE_METATYPE(TCompclie)

class TColCompclie : public TColecaoParceiro<TCompclie>
{
};

/// Every property is a column of CLIENTE of the same name: the generic DAO writes exactly these.
class TCliente
{
    Q_GADGET
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Nomefantasia MEMBER Nomefantasia)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Cgccpf MEMBER Cgccpf)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Pessoa_fj MEMBER Pessoa_fj)
    Q_PROPERTY(QString Contato MEMBER Contato)
    Q_PROPERTY(QString Fone MEMBER Fone)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Codclascli MEMBER Codclascli)
    Q_PROPERTY(QString Codsegmento MEMBER Codsegmento)
    Q_PROPERTY(QString Enderecocob MEMBER Enderecocob)
    Q_PROPERTY(QString Bairrocob MEMBER Bairrocob)
    Q_PROPERTY(QString Codcidadecob MEMBER Codcidadecob)
    Q_PROPERTY(QString Estadocob MEMBER Estadocob)
    Q_PROPERTY(QString Cepcob MEMBER Cepcob)
    Q_PROPERTY(QString Ctctbred MEMBER Ctctbred)
    Q_PROPERTY(QString Nomesocio MEMBER Nomesocio)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Codvendend1 MEMBER Codvendend1)
    Q_PROPERTY(QString Enderecoent MEMBER Enderecoent)
    Q_PROPERTY(QString Bairroent MEMBER Bairroent)
    Q_PROPERTY(QString Codcidadeent MEMBER Codcidadeent)
    Q_PROPERTY(QString Estadoent MEMBER Estadoent)
    Q_PROPERTY(QString Cepent MEMBER Cepent)
    Q_PROPERTY(QDateTime Dt_cadastro MEMBER Dt_cadastro)
    Q_PROPERTY(QDateTime Dt_primvenda MEMBER Dt_primvenda)
    Q_PROPERTY(QDateTime Dt_ultvenda MEMBER Dt_ultvenda)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Campolivre1 MEMBER Campolivre1)
    Q_PROPERTY(QString Campolivre2 MEMBER Campolivre2)
    Q_PROPERTY(QString Campolivre3 MEMBER Campolivre3)
    Q_PROPERTY(QString Campolivre4 MEMBER Campolivre4)
    Q_PROPERTY(QString Homepage MEMBER Homepage)
    Q_PROPERTY(QString Clibloqueado MEMBER Clibloqueado)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QDateTime Dt_valcad MEMBER Dt_valcad)
    Q_PROPERTY(double Limitecredito MEMBER Limitecredito)
    Q_PROPERTY(QDateTime Dt_nascimento MEMBER Dt_nascimento)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QDateTime Data_ult_alteracao MEMBER Data_ult_alteracao)
    Q_PROPERTY(QString Campolivre5 MEMBER Campolivre5)
    Q_PROPERTY(QString Campolivre6 MEMBER Campolivre6)
    Q_PROPERTY(QString Campolivre7 MEMBER Campolivre7)
    Q_PROPERTY(QString Campolivre8 MEMBER Campolivre8)
    Q_PROPERTY(QString Campolivre9 MEMBER Campolivre9)
    Q_PROPERTY(QString Campolivre10 MEMBER Campolivre10)
    Q_PROPERTY(QString Codrota MEMBER Codrota)
    Q_PROPERTY(QString Tipocliente MEMBER Tipocliente)
    Q_PROPERTY(QString Celular MEMBER Celular)
    Q_PROPERTY(int Codopcel MEMBER Codopcel)
    Q_PROPERTY(QString Maladiretaeletr MEMBER Maladiretaeletr)
    Q_PROPERTY(QString Prefixcelular MEMBER Prefixcelular)
    Q_PROPERTY(QString Prazopgtoliberado MEMBER Prazopgtoliberado)
    Q_PROPERTY(QString Formapgtoliberado MEMBER Formapgtoliberado)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(QString Retempisconfis MEMBER Retempisconfis)
    Q_PROPERTY(QString Codrepresentante MEMBER Codrepresentante)
    Q_PROPERTY(int Tipovenda MEMBER Tipovenda)
    Q_PROPERTY(int Seqrota MEMBER Seqrota)
    Q_PROPERTY(int Carenciadebitopdv MEMBER Carenciadebitopdv)
    Q_PROPERTY(QString Gruposproduto MEMBER Gruposproduto)
    Q_PROPERTY(int Codficha MEMBER Codficha)
    Q_PROPERTY(double Outrasdespesasnf MEMBER Outrasdespesasnf)
    Q_PROPERTY(QString Optantesimples MEMBER Optantesimples)
    Q_PROPERTY(QString Protestarcliente MEMBER Protestarcliente)
    Q_PROPERTY(int Tipocontrato MEMBER Tipocontrato)
    Q_PROPERTY(int Diavenccontrato MEMBER Diavenccontrato)
    Q_PROPERTY(QDateTime Databasecontrato MEMBER Databasecontrato)
    Q_PROPERTY(double Qtdsalariominimo MEMBER Qtdsalariominimo)
    Q_PROPERTY(double Valorcontrato MEMBER Valorcontrato)
    Q_PROPERTY(double AliqIRRF MEMBER AliqIRRF)
    Q_PROPERTY(QString Codempresacli MEMBER Codempresacli)
    Q_PROPERTY(QDateTime Datacancelacontrato MEMBER Datacancelacontrato)
    Q_PROPERTY(QString Motivocancelacontrato MEMBER Motivocancelacontrato)
    Q_PROPERTY(int Exigenf MEMBER Exigenf)
    Q_PROPERTY(QString Senhainstalacao MEMBER Senhainstalacao)
    Q_PROPERTY(QString Codmotivocanccontrato MEMBER Codmotivocanccontrato)
    Q_PROPERTY(QString Inscmunicipal MEMBER Inscmunicipal)
    Q_PROPERTY(int Prazoprotesto MEMBER Prazoprotesto)
    Q_PROPERTY(QString Retemiss MEMBER Retemiss)
    Q_PROPERTY(int Contribuintest MEMBER Contribuintest)
    Q_PROPERTY(int Codclienteecom MEMBER Codclienteecom)
    Q_PROPERTY(QString Codpais MEMBER Codpais)
    Q_PROPERTY(QString Placa MEMBER Placa)
    Q_PROPERTY(QString Km MEMBER Km)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(QString Revendagrotoxico MEMBER Revendagrotoxico)
    Q_PROPERTY(QString Enderecopr MEMBER Enderecopr)
    Q_PROPERTY(QString Bairropr MEMBER Bairropr)
    Q_PROPERTY(QString Codcidadepr MEMBER Codcidadepr)
    Q_PROPERTY(QString Estadopr MEMBER Estadopr)
    Q_PROPERTY(QString Ceppr MEMBER Ceppr)
    Q_PROPERTY(QString Nomeprop MEMBER Nomeprop)
    Q_PROPERTY(QString Codcidadeprop MEMBER Codcidadeprop)
    Q_PROPERTY(QString Estadoprop MEMBER Estadoprop)
    Q_PROPERTY(qint64 IdClienteJava MEMBER IdClienteJava)
    Q_PROPERTY(int ContribuinteICMS MEMBER ContribuinteICMS)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(QString Complemento MEMBER Complemento)
    Q_PROPERTY(QString Numerocob MEMBER Numerocob)
    Q_PROPERTY(QString Complementocob MEMBER Complementocob)
    Q_PROPERTY(QString Numeroent MEMBER Numeroent)
    Q_PROPERTY(QString Complementoent MEMBER Complementoent)
    Q_PROPERTY(int Sincronizado MEMBER Sincronizado)
    Q_PROPERTY(int GravadoPeloECF MEMBER GravadoPeloECF)
    Q_PROPERTY(QString InscricaoSUFRAMA MEMBER InscricaoSUFRAMA)
    Q_PROPERTY(int Negativado MEMBER Negativado)
    Q_PROPERTY(QDateTime DataNegativacao MEMBER DataNegativacao)
    Q_PROPERTY(QDateTime DataBaixaNegativacao MEMBER DataBaixaNegativacao)
    Q_PROPERTY(QString TPOPadraoPrevenda MEMBER TPOPadraoPrevenda)
    Q_PROPERTY(QString OstrabankConfig MEMBER OstrabankConfig)
    Q_PROPERTY(int Caracteristica_Tributaria MEMBER Caracteristica_Tributaria)
    Q_PROPERTY(int RegimeTributario MEMBER RegimeTributario)
    Q_PROPERTY(int Detalhe_Regime MEMBER Detalhe_Regime)
    Q_PROPERTY(double AliqIRRFProd MEMBER AliqIRRFProd)
    Q_PROPERTY(int PessoaCarteiraDigitPelvoraWeb MEMBER PessoaCarteiraDigitPelvoraWeb)
public:
    QString Codcliente; // the key
    QString Nome;
    QString Nomefantasia;
    QString Endereco;
    QString Bairro;
    QString Codcidade;
    QString Estado;
    QString Cep;
    QString Cgccpf; // digits only
    QString Inscest;
    QString Pessoa_fj; // "F" individual, "J" company
    QString Contato;
    QString Fone;
    QString Fax;
    QString Codclascli;
    QString Codsegmento;
    QString Enderecocob;
    QString Bairrocob;
    QString Codcidadecob;
    QString Estadocob;
    QString Cepcob;
    QString Ctctbred;
    QString Nomesocio;
    QString Codtranspt;
    QString Codvendend1;
    QString Enderecoent;
    QString Bairroent;
    QString Codcidadeent;
    QString Estadoent;
    QString Cepent;
    QDateTime Dt_cadastro;
    QDateTime Dt_primvenda;
    QDateTime Dt_ultvenda;
    QString Codprazo;
    QString Email;
    QString Campolivre1;
    QString Campolivre2;
    QString Campolivre3;
    QString Campolivre4;
    QString Homepage;
    QString Clibloqueado; // "S" blocked
    QString Ativo;        // "N" deactivated
    QDateTime Dt_valcad;
    double Limitecredito = 0.0;
    QDateTime Dt_nascimento;
    QString Observacao;
    QString Codfornec;
    QDateTime Data_ult_alteracao;
    QString Campolivre5;
    QString Campolivre6;
    QString Campolivre7;
    QString Campolivre8;
    QString Campolivre9;
    QString Campolivre10;
    QString Codrota;
    QString Tipocliente;
    QString Celular;
    int Codopcel = 0;
    QString Maladiretaeletr;
    QString Prefixcelular;
    QString Prazopgtoliberado;
    QString Formapgtoliberado;
    QString Codtvenda;
    QString Retempisconfis;
    QString Codrepresentante;
    int Tipovenda = 0;
    int Seqrota = 0;
    int Carenciadebitopdv = 0;
    QString Gruposproduto;
    int Codficha = 0;
    double Outrasdespesasnf = 0.0;
    QString Optantesimples;
    QString Protestarcliente;
    int Tipocontrato = 0;
    int Diavenccontrato = 0;
    QDateTime Databasecontrato;
    double Qtdsalariominimo = 0.0;
    double Valorcontrato = 0.0;
    double AliqIRRF = 0.0;
    QString Codempresacli;
    QDateTime Datacancelacontrato;
    QString Motivocancelacontrato;
    int Exigenf = 0;
    QString Senhainstalacao; // kept as stored; never shown
    QString Codmotivocanccontrato;
    QString Inscmunicipal;
    int Prazoprotesto = 0;
    QString Retemiss;
    int Contribuintest = 0;
    int Codclienteecom = 0;
    QString Codpais;
    QString Placa;
    QString Km;
    QDateTime Version;
    QString Revendagrotoxico;
    QString Enderecopr;
    QString Bairropr;
    QString Codcidadepr;
    QString Estadopr;
    QString Ceppr;
    QString Nomeprop;
    QString Codcidadeprop;
    QString Estadoprop;
    qint64 IdClienteJava = 0;
    int ContribuinteICMS = 1; // 1: ICMS contributor
    QString Numero;
    QString Complemento;
    QString Numerocob;
    QString Complementocob;
    QString Numeroent;
    QString Complementoent;
    int Sincronizado = 0;
    int GravadoPeloECF = 0;
    QString InscricaoSUFRAMA;
    int Negativado = 0; // 1: reported to a credit bureau
    QDateTime DataNegativacao;
    QDateTime DataBaixaNegativacao;
    QString TPOPadraoPrevenda;
    QString OstrabankConfig; // digital-bank settings, stored scrambled; never shown
    int Caracteristica_Tributaria = 99;
    int RegimeTributario = 99;
    int Detalhe_Regime = 99;
    double AliqIRRFProd = 0.0;
    int PessoaCarteiraDigitPelvoraWeb = 0;

    // Not columns: set by sales screens and callers.
    bool EditadoNaVenda = false;
    bool InformouCPFCNPJ = false;
    bool IsClienteAvulso = false;
    double CreditoDisponivel = 0.0;
    // The records the DAO looks up (none where the code is empty or not registered); the
    // complement is written with the customer.
    std::optional<TCompclie> CompCliente = TCompclie();
    std::optional<TCidades> Cidade = TCidades();
    std::optional<TCidades> CidadeEnt = TCidades();
    std::optional<TCidades> CidadeCob = TCidades();
    std::optional<TEstados> UF = TEstados();
    std::optional<TEstados> UFEntrega = TEstados();
    std::optional<TEstados> UFCobranca = TEstados();

    friend bool operator==(const TCliente &, const TCliente &) = default;
};
Q_DECLARE_METATYPE(TCliente)

class TColCliente : public TColecaoParceiro<TCliente>
{
public:
    /// Whether some customer of the list has exactly the code of pObjCliente.
    bool pertence(const TCliente &pObjCliente) const
    {
        for (const TCliente &cliente : *this)
            if (cliente.Codcliente == pObjCliente.Codcliente)
                return true;
        return false;
    }
};

/// Open and overdue amounts for credit decisions.
struct TLimiteCredito
{
    double ValorVencido = 0.0;
    double ValorTotal = 0.0;
    double LimiteCredito = 0.0;
    double LimiteDisponivel = 0.0;
};

/// The customer's settings for the affiliated digital-bank service.
struct TConfigClienteOstrabank
{
    QString Token; ///< the stored scrambled settings; never shown or logged
    QString CodCliente;
    QString CpfCnpj;
    int TipoTaxa = 0;
    double ValorTaxa = 0.0;
    double ValorMinimo = 0.0;
    double ValorMaximo = 0.0;
};
