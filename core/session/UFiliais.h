#pragma once
// The branch record of table FILIAIS. It sits below the session so that the session can hold the
// logged branch; the branch DAO and business object live with the company parameters.
#include "core/session/UCidades.h"
#include "core/session/UEstados.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TFiliais
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Nomeempresa MEMBER Nomeempresa)
    Q_PROPERTY(QString Cgc MEMBER Cgc)
    Q_PROPERTY(QString Inscest MEMBER Inscest)
    Q_PROPERTY(QString Endereco MEMBER Endereco)
    Q_PROPERTY(QString Bairro MEMBER Bairro)
    Q_PROPERTY(QString Estado MEMBER Estado)
    Q_PROPERTY(QString Cep MEMBER Cep)
    Q_PROPERTY(QString Codcidade MEMBER Codcidade)
    Q_PROPERTY(QString Razaosocial MEMBER Razaosocial)
    Q_PROPERTY(QString Telefone MEMBER Telefone)
    Q_PROPERTY(QString Mascaractb MEMBER Mascaractb)
    Q_PROPERTY(QDate Abertoinicio MEMBER Abertoinicio)
    Q_PROPERTY(QDate Abertofim MEMBER Abertofim)
    Q_PROPERTY(QDate Lancinicio MEMBER Lancinicio)
    Q_PROPERTY(QDate Lancfim MEMBER Lancfim)
    Q_PROPERTY(QString Numeroap MEMBER Numeroap)
    Q_PROPERTY(QString Demonstraresucxa MEMBER Demonstraresucxa)
    Q_PROPERTY(QString Seriefiliais MEMBER Seriefiliais)
    Q_PROPERTY(QDate Abertoinifisc MEMBER Abertoinifisc)
    Q_PROPERTY(QDate Abertofimfisc MEMBER Abertofimfisc)
    Q_PROPERTY(QString Email MEMBER Email)
    Q_PROPERTY(QString Seriesintegra MEMBER Seriesintegra)
    Q_PROPERTY(QString Usaripi MEMBER Usaripi)
    Q_PROPERTY(QString Especienf MEMBER Especienf)
    Q_PROPERTY(QString Seriesintegrad MEMBER Seriesintegrad)
    Q_PROPERTY(QString Registrojunta MEMBER Registrojunta)
    Q_PROPERTY(int Ordemlivroent MEMBER Ordemlivroent)
    Q_PROPERTY(int Ordemlivrosaida MEMBER Ordemlivrosaida)
    Q_PROPERTY(int Ordemlivroregicms MEMBER Ordemlivroregicms)
    Q_PROPERTY(int Ordemdiario MEMBER Ordemdiario)
    Q_PROPERTY(int Ordemrazao MEMBER Ordemrazao)
    Q_PROPERTY(QString Contador MEMBER Contador)
    Q_PROPERTY(QString Crc MEMBER Crc)
    Q_PROPERTY(QString Inscmunicipal MEMBER Inscmunicipal)
    Q_PROPERTY(int Ordemlivroentserv MEMBER Ordemlivroentserv)
    Q_PROPERTY(QString Observacaonf MEMBER Observacaonf)
    Q_PROPERTY(QString Dadosadicnf MEMBER Dadosadicnf)
    Q_PROPERTY(QString Filialativa MEMBER Filialativa)
    Q_PROPERTY(QString Nire MEMBER Nire)
    Q_PROPERTY(QString Socioprincipal MEMBER Socioprincipal)
    Q_PROPERTY(QString Cpfprincipal MEMBER Cpfprincipal)
    Q_PROPERTY(QString Nomecontadorprincipal MEMBER Nomecontadorprincipal)
    Q_PROPERTY(QString Crcprincipal MEMBER Crcprincipal)
    Q_PROPERTY(QString Geraarqecf MEMBER Geraarqecf)
    Q_PROPERTY(QString Caminhotxtecf MEMBER Caminhotxtecf)
    Q_PROPERTY(QString Numero MEMBER Numero)
    Q_PROPERTY(QString Complemento MEMBER Complemento)
    Q_PROPERTY(QString Codcnae MEMBER Codcnae)
    Q_PROPERTY(QByteArray Logofilial MEMBER Logofilial)
    Q_PROPERTY(QString Seriefiliaisservico MEMBER Seriefiliaisservico)
    Q_PROPERTY(QString Cfopnotaseried MEMBER Cfopnotaseried)
    Q_PROPERTY(QString Sigla MEMBER Sigla)
    Q_PROPERTY(int Codcaps MEMBER Codcaps)
    Q_PROPERTY(QString Fax MEMBER Fax)
    Q_PROPERTY(QString Cpfcontador MEMBER Cpfcontador)
    Q_PROPERTY(QString Cnpjcontador MEMBER Cnpjcontador)
    Q_PROPERTY(QString Cepcontador MEMBER Cepcontador)
    Q_PROPERTY(QString Enderecocontador MEMBER Enderecocontador)
    Q_PROPERTY(QString Numendcontador MEMBER Numendcontador)
    Q_PROPERTY(QString Complendcontador MEMBER Complendcontador)
    Q_PROPERTY(QString Bairrocontador MEMBER Bairrocontador)
    Q_PROPERTY(QString Fonecontador MEMBER Fonecontador)
    Q_PROPERTY(QString Faxcontador MEMBER Faxcontador)
    Q_PROPERTY(QString Emailcontador MEMBER Emailcontador)
    Q_PROPERTY(QString Codcidadecontador MEMBER Codcidadecontador)
    Q_PROPERTY(QString Cod_filial_java MEMBER Cod_filial_java)
    Q_PROPERTY(int Contaredutesouraria MEMBER Contaredutesouraria)
    Q_PROPERTY(QString Regimetributario MEMBER Regimetributario)
    Q_PROPERTY(int Formaapuracaolpresumido MEMBER Formaapuracaolpresumido)
    Q_PROPERTY(QDate Version MEMBER Version)
    Q_PROPERTY(int Idfilialjava MEMBER Idfilialjava)
    Q_PROPERTY(int INDEXIGIBILIDADEISS MEMBER INDEXIGIBILIDADEISS)
    Q_PROPERTY(int INDINCENTIVOFISCAL MEMBER INDINCENTIVOFISCAL)
    Q_PROPERTY(QString CadEspInss_Cei MEMBER CadEspInss_Cei)
    Q_PROPERTY(QString SenhaISSDigital MEMBER SenhaISSDigital)
    Q_PROPERTY(QString FraseISSDigital MEMBER FraseISSDigital)
    Q_PROPERTY(int GeraRetencaoISS MEMBER GeraRetencaoISS)
    Q_PROPERTY(QString CST_Padrao_SN MEMBER CST_Padrao_SN)
    Q_PROPERTY(QString CSOSN_Padrao_SN MEMBER CSOSN_Padrao_SN)
    Q_PROPERTY(int UtilizapelvoraCheckout MEMBER UtilizapelvoraCheckout)
    Q_PROPERTY(int CodVertical MEMBER CodVertical)
    Q_PROPERTY(int TransitoJulgado MEMBER TransitoJulgado)
    Q_PROPERTY(int OrigemProcessoC111 MEMBER OrigemProcessoC111)
    Q_PROPERTY(QString IdentificacaoProcessoC111 MEMBER IdentificacaoProcessoC111)
    Q_PROPERTY(int Excesso_Sublimite_Rec_Bruta MEMBER Excesso_Sublimite_Rec_Bruta)
    Q_PROPERTY(int UtilizavaECF MEMBER UtilizavaECF)
    Q_PROPERTY(int Caracteristica_Tributaria MEMBER Caracteristica_Tributaria)
    Q_PROPERTY(int Empresa_Emissao_Fiscal_VOVI MEMBER Empresa_Emissao_Fiscal_VOVI)
    Q_PROPERTY(QString Client_Id_VOVI MEMBER Client_Id_VOVI)
    Q_PROPERTY(int ICMSIncideSobreDIFAL MEMBER ICMSIncideSobreDIFAL)
    Q_PROPERTY(QString Token_AutoCenter MEMBER Token_AutoCenter)
    Q_PROPERTY(QByteArray Logo_Principal MEMBER Logo_Principal)
    Q_PROPERTY(QDate EnvXML_Data_Ult_Disparo MEMBER EnvXML_Data_Ult_Disparo)
    Q_PROPERTY(QString EnvXML_Usuario_Disparo MEMBER EnvXML_Usuario_Disparo)
    Q_PROPERTY(QString EnvXML_EmProcessamento MEMBER EnvXML_EmProcessamento)
    Q_PROPERTY(QString UsuarioSmartTEF MEMBER UsuarioSmartTEF)
    Q_PROPERTY(QString SenhaSmartTEF MEMBER SenhaSmartTEF)
    Q_PROPERTY(QString ChaveSmartTEF MEMBER ChaveSmartTEF)
    Q_PROPERTY(TCidades Cidade MEMBER Cidade)
    Q_PROPERTY(TEstados UF MEMBER UF)

public:
    QString Codempresa;
    QString Nomeempresa;
    QString Cgc;
    QString Inscest;
    QString Endereco;
    QString Bairro;
    QString Estado;
    QString Cep;
    QString Codcidade;
    QString Razaosocial;
    QString Telefone;
    QString Mascaractb;
    QDate Abertoinicio;
    QDate Abertofim;
    QDate Lancinicio;
    QDate Lancfim;
    QString Numeroap;
    QString Demonstraresucxa;
    QString Seriefiliais;
    QDate Abertoinifisc;
    QDate Abertofimfisc;
    QString Email;
    QString Seriesintegra;
    QString Usaripi;
    QString Especienf;
    QString Seriesintegrad;
    QString Registrojunta;
    int Ordemlivroent = 0;
    int Ordemlivrosaida = 0;
    int Ordemlivroregicms = 0;
    int Ordemdiario = 0;
    int Ordemrazao = 0;
    QString Contador;
    QString Crc;
    QString Inscmunicipal;
    int Ordemlivroentserv = 0;
    QString Observacaonf;
    QString Dadosadicnf;
    QString Filialativa;
    QString Nire;
    QString Socioprincipal;
    QString Cpfprincipal;
    QString Nomecontadorprincipal;
    QString Crcprincipal;
    QString Geraarqecf;
    QString Caminhotxtecf;
    QString Numero;
    QString Complemento;
    QString Codcnae;
    QByteArray Logofilial;
    QString Seriefiliaisservico;
    QString Cfopnotaseried;
    QString Sigla;
    int Codcaps = 0;
    QString Fax;
    QString Cpfcontador;
    QString Cnpjcontador;
    QString Cepcontador;
    QString Enderecocontador;
    QString Numendcontador;
    QString Complendcontador;
    QString Bairrocontador;
    QString Fonecontador;
    QString Faxcontador;
    QString Emailcontador;
    QString Codcidadecontador;
    QString Cod_filial_java;
    int Contaredutesouraria = 0;
    QString Regimetributario;
    int Formaapuracaolpresumido = 0;
    QDate Version;
    int Idfilialjava = 0;
    int INDEXIGIBILIDADEISS = 0;
    int INDINCENTIVOFISCAL = 0;
    QString CadEspInss_Cei;
    QString SenhaISSDigital;
    QString FraseISSDigital;
    int GeraRetencaoISS = 0;
    QString CST_Padrao_SN;
    QString CSOSN_Padrao_SN;
    int UtilizapelvoraCheckout = 0;
    int CodVertical = 0;
    int TransitoJulgado = 0;
    int OrigemProcessoC111 = 0;
    QString IdentificacaoProcessoC111;
    int Excesso_Sublimite_Rec_Bruta = 0;
    int UtilizavaECF = 0;
    int Caracteristica_Tributaria = 99;
    int Empresa_Emissao_Fiscal_VOVI = 0;
    QString Client_Id_VOVI;
    int ICMSIncideSobreDIFAL = 0;
    QString Token_AutoCenter;
    QByteArray Logo_Principal;
    QDate EnvXML_Data_Ult_Disparo;
    QString EnvXML_Usuario_Disparo;
    QString EnvXML_EmProcessamento;
    QString UsuarioSmartTEF;
    QString SenhaSmartTEF;
    QString ChaveSmartTEF;
    TCidades Cidade; // the city of Codcidade; empty when no city has that code
    TEstados UF;     // the state of Estado; empty when no state has that abbreviation

    friend bool operator==(const TFiliais &, const TFiliais &) = default;
};
Q_DECLARE_METATYPE(TFiliais)

class TColFiliais : public QList<TFiliais>
{
public:
    /// The first branch whose code equals pCodEmpresa exactly; none when there is none.
    std::optional<TFiliais> FRetorna(const QString &pCodEmpresa) const;
};
